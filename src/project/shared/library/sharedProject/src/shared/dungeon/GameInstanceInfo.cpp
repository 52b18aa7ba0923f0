/*
 * Reads and writes a GameInstanceInfo as its six fields in declaration order: the two ids, the
 * UniqueId, then the three one-byte values. The reader and the writer must stay in step, field for
 * field.
 */
#include "shared/dungeon/GameInstanceInfo.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

MessageReader & operator>>(MessageReader & reader, GameInstanceInfo & value)
{
	reader >> value.dungeonId;
	reader >> value.secondValue;
	reader >> value.instanceId;
	reader >> value.hasPassword;
	reader >> value.smallValue;
	reader >> value.lastFlag;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, GameInstanceInfo const & value)
{
	writer << value.dungeonId;
	writer << value.secondValue;
	writer << value.instanceId;
	writer << value.hasPassword;
	writer << value.smallValue;
	writer << value.lastFlag;
	return writer;
}
