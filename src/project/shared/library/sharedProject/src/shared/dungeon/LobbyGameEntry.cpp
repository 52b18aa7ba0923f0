/*
 * Reads and writes a LobbyGameEntry field by field: the name, the game value, then the four
 * numbers. Changing the order in one operator without the other breaks every message.
 */
#include "shared/dungeon/LobbyGameEntry.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

MessageReader & operator>>(MessageReader & reader, LobbyGameEntry & value)
{
	reader >> value.name;
	reader >> value.game;
	reader >> value.firstNumber;
	reader >> value.completionRatio;
	reader >> value.secondNumber;
	reader >> value.thirdNumber;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, LobbyGameEntry const & value)
{
	writer << value.name;
	writer << value.game;
	writer << value.firstNumber;
	writer << value.completionRatio;
	writer << value.secondNumber;
	writer << value.thirdNumber;
	return writer;
}
