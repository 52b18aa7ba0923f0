/*
 * Reads and writes a GoalId as its two uint32 values, first then second, in the same order on both
 * sides.
 */
#include "shared/goal/GoalId.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

MessageReader & operator>>(MessageReader & reader, GoalId & value)
{
	reader >> value.first;
	reader >> value.second;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, GoalId const & value)
{
	writer << value.first;
	writer << value.second;
	return writer;
}
