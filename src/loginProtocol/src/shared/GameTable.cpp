/*
 * Keeps the games read from a versioned data file in one namespace vector. install registers
 * remove on the exit chain and load on the initialize chain. load empties the vector and parses
 * the file through load_0000, and getGames returns the vector by reference.
 */
#include "shared/GameTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/resource/VersionedDataFile.h"

#include <string>

namespace GameTableNamespace
{
	char const * const cms_fileName = "system/game_table.xml";

	std::vector<GameTable::Game> ms_games;

	void load_0000(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(makeTag("0000"));
		// Each DATA chunk adds one game, so a form with no chunks leaves the list empty.
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			{
				std::string gameId;
				GameTable::Game game;
				reader.readString(gameId);
				reader.readString(game.gameName);
				// The id is read as text and converted to a UniqueId, while the name is kept as
				// read.
				game.gameId = UniqueId(gameId);
				ms_games.push_back(game);
			}
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

void GameTable::install()
{
	ExitChain::add(remove, "GameTable");
	InitializeChain::add(load, "GameTable");
}

void GameTable::remove()
{
	GameTableNamespace::ms_games.clear();
}

void GameTable::load()
{
	// Clearing first keeps a reload from appending every game twice.
	GameTableNamespace::ms_games.clear();
	VersionedDataFile::load(GameTableNamespace::cms_fileName, false, true, makeTag("GMTB"), {makeTag("0000")}, &GameTableNamespace::load_0000);
}

std::vector<GameTable::Game> const & GameTable::getGames()
{
	return GameTableNamespace::ms_games;
}
