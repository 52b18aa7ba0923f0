/*
 * Holds the leaderboard list and the overall label read from the leaderboard table file, in
 * namespace-level state that every static member shares. install queues load on the initialize
 * chain and remove on the exit chain, and creates the event context. load clears the list, reads
 * the label chunk and then one leaderboard per remaining chunk, and fires the changed event on
 * that context. The getters hand out references to this state, which change whenever a later load
 * or remove changes it.
 */
#include "shared/leaderboard/LeaderboardTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace LeaderboardTableNamespace
{
	// The two file versions load accepts; only the second carries a minimum character level.
	Tag const cms_version0001 = makeTag("0001");
	Tag const cms_version0002 = makeTag("0002");

	std::string ms_overallLabel;
	std::vector<LeaderboardTable::Leaderboard> ms_leaderboards;
	std::unique_ptr<LocalEventContext> ms_leaderboardEventContext;

	// Reads one leaderboard from an "INFO" chunk, its fields in file order; with version "0001"
	// the minimum level stays at its default of 0.
	void readLeaderboard(DataFileReadInterface & reader, Tag const version, LeaderboardTable::Leaderboard & leaderboard)
	{
		reader.enterChunk(makeTag("INFO"));
		reader.readString(leaderboard.leaderboard);
		reader.readString(leaderboard.category);
		reader.readString(leaderboard.description);
		reader.readString(leaderboard.header);
		// Version "0002" added the minimum level.
		if (version == cms_version0002)
			leaderboard.minimumCharacterLevel = reader.readInt32();
		reader.exitChunk();
	}
}

using namespace LeaderboardTableNamespace;

char const * const LeaderboardTable::cms_fileName = "system/leaderboard_table.xml";

void LeaderboardTable::install()
{
	ProjectInitializeChain::add(load, "LeaderboardTable");
	ExitChain::add(remove, "LeaderboardTable");
	ms_leaderboardEventContext = std::make_unique<LocalEventContext>();
}

void LeaderboardTable::remove()
{
	ms_leaderboardEventContext.reset();
	ms_leaderboards.clear();
	ms_overallLabel.clear();
}

void LeaderboardTable::load()
{
	// Cleared before reading, so leaderboards from an earlier run never stay behind; the overall
	// label, by contrast, is overwritten only when a known version is read.
	ms_leaderboards.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	reader->enterForm(makeTag("LEAT"));
	Tag const version = reader->getCurrentTag();
	if (version == cms_version0001 || version == cms_version0002)
	{
		reader->enterForm(version);
		reader->enterChunk(makeTag("DATA"));
		reader->readString(ms_overallLabel);
		reader->exitChunk();
		// Every chunk after "DATA", up to the end of the version form, is taken as one leaderboard
		// and appended in file order.
		while (!reader->isAtEndOfForm())
			readLeaderboard(*reader, version, ms_leaderboards.emplace_back());
		reader->exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();

	// Listeners are told only once install has made the context; a load after remove tells nobody.
	if (ms_leaderboardEventContext)
		FileResource::getChangedEvent().fire(*ms_leaderboardEventContext);
}

std::string const & LeaderboardTable::getOverallLabel()
{
	return ms_overallLabel;
}

std::vector<LeaderboardTable::Leaderboard> const & LeaderboardTable::getLeaderboards()
{
	return ms_leaderboards;
}

LocalEventContext * LeaderboardTable::getLocalEventContext()
{
	return ms_leaderboardEventContext.get();
}
