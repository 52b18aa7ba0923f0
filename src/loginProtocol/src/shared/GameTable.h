#ifndef INCLUDED_GameTable_H
#define INCLUDED_GameTable_H

#include "shared/core/CrcString.h"
#include "shared/random/UniqueId.h"

#include <vector>

// The games the account servers know, in file order. Read from "system/game_table.xml" when
// the InitializeChain runs, so that a missing or malformed file shows at start-up; a missing
// file is fatal. The client looks nothing up in it.
class GameTable
{
public:
	struct Game
	{
		UniqueId gameId;
		CrcString gameName;
	};

	static void install();
	static std::vector<Game> const & getGames();

private:
	static void load();
	static void remove();
};

#endif
