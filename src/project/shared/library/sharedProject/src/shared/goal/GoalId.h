#ifndef INCLUDED_GoalId_H
#define INCLUDED_GoalId_H

#include "shared/core/Types.h"

class MessageReader;
class MessageWriter;

// Names a goal by two values, the CRC of its sequence's name (first) and the CRC of the goal's
// id within it (second); two ids are equal when both are.
struct GoalId
{
	uint32 getSequenceId() const { return first; }
	uint32 getGoalId() const { return second; }
	void set(uint32 const sequenceId, uint32 const goalId) { first = sequenceId; second = goalId; }
	void clear() { set(0, 0); }

	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 4 + 4;

	uint32 first = 0;
	uint32 second = 0;

	bool operator==(GoalId const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, GoalId & value);
MessageWriter & operator<<(MessageWriter & writer, GoalId const & value);

#endif
