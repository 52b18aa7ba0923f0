#include "shared/GameTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/resource/ResourceList.h"

#include <string>

namespace GameTableNamespace
{
	char const * const cms_fileName = "system/game_table.xml";

	std::vector<GameTable::Game> ms_games;

	void load_0000(DataFileReadInterface & reader)
	{
		reader.enterForm(makeTag("0000"));
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			{
				std::string gameId;
				GameTable::Game game;
				reader.readString(gameId);
				reader.readString(game.gameName);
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
	GameTableNamespace::ms_games.clear();
	CrcString const fileName(GameTableNamespace::cms_fileName);
	ResourceList::AutoFetch const autoFetch(fileName);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (!reader)
		return;

	reader->enterForm(makeTag("GMTB"));
	switch (reader->getCurrentTag())
	{
	case makeTag("0000"):
		GameTableNamespace::load_0000(*reader);
		break;
	default:
		DataFileUtilities::reportUnknownVersionTag(*reader);
	}
	reader->exitForm();
}

std::vector<GameTable::Game> const & GameTable::getGames()
{
	return GameTableNamespace::ms_games;
}
