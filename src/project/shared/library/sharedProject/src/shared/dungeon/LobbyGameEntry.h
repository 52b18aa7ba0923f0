#ifndef INCLUDED_LobbyGameEntry_H
#define INCLUDED_LobbyGameEntry_H

#include "shared/core/Types.h"
#include "shared/dungeon/GameInstanceInfo.h"

#include <string>

class MessageReader;
class MessageWriter;

// One game of the lobby's list of joinable games.
struct LobbyGameEntry
{
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 2 + GameInstanceInfo::cms_minimumWireSize + 4 + 4 + 4 + 4;

	std::string name;
	GameInstanceInfo game;
	int32 firstNumber = 0;
	float completionRatio = 0.0f;
	int32 secondNumber = 0;
	uint32 thirdNumber = 0;

	bool operator==(LobbyGameEntry const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, LobbyGameEntry & value);
MessageWriter & operator<<(MessageWriter & writer, LobbyGameEntry const & value);

#endif
