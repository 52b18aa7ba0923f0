/*
 * Reads and writes a GameFilter on the wire as its six fields in declaration order. Both operators
 * must keep that same order, and cms_minimumWireSize in the header counts on it.
 */
#include "shared/dungeon/GameFilter.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

MessageReader & operator>>(MessageReader & reader, GameFilter & value)
{
	reader >> value.gameName;
	reader >> value.minimumLevel;
	reader >> value.maximumLevel;
	reader >> value.campaign;
	reader >> value.gameType;
	reader >> value.ignoreLocked;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, GameFilter const & value)
{
	writer << value.gameName;
	writer << value.minimumLevel;
	writer << value.maximumLevel;
	writer << value.campaign;
	writer << value.gameType;
	writer << value.ignoreLocked;
	return writer;
}
