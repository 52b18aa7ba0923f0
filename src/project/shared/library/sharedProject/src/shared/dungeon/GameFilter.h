#ifndef INCLUDED_GameFilter_H
#define INCLUDED_GameFilter_H

#include "shared/core/Types.h"

#include <string>

class MessageReader;
class MessageWriter;

// What the join screen looks for. The maximum level is 1000 when none is set.
struct GameFilter
{
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 2 + 4 + 4 + 2 + 4 + 1;

	std::string gameName;
	int32 minimumLevel = 0;
	int32 maximumLevel = 1000;
	std::string campaign;
	int32 gameType = 0;
	bool ignoreLocked = false;

	bool operator==(GameFilter const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, GameFilter & value);
MessageWriter & operator<<(MessageWriter & writer, GameFilter const & value);

#endif
