#ifndef INCLUDED_GameInstanceInfo_H
#define INCLUDED_GameInstanceInfo_H

#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

class MessageReader;
class MessageWriter;

// A game instance of a dungeon, as invitations, friend presence and the lobby name it.
struct GameInstanceInfo
{
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 4 + 4 + 16 + 1 + 1 + 1;

	uint32 dungeonId = 0;
	uint32 secondValue = 0;
	UniqueId instanceId;
	bool hasPassword = false;
	uint8 smallValue = 0;
	bool lastFlag = false;

	bool operator==(GameInstanceInfo const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, GameInstanceInfo & value);
MessageWriter & operator<<(MessageWriter & writer, GameInstanceInfo const & value);

#endif
