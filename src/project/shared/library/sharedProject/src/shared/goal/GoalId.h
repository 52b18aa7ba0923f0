#ifndef INCLUDED_GoalId_H
#define INCLUDED_GoalId_H

#include "shared/core/Types.h"

class MessageReader;
class MessageWriter;

// Names a goal by two values; two ids are equal when both are.
struct GoalId
{
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 4 + 4;

	uint32 first = 0;
	uint32 second = 0;

	bool operator==(GoalId const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, GoalId & value);
MessageWriter & operator<<(MessageWriter & writer, GoalId const & value);

#endif
