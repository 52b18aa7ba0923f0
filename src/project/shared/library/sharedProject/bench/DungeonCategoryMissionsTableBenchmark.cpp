/*
 * Times DungeonCategoryMissionsTable::isMissionUnlocked over 500 generated missions, for a player
 * who answers level and mission-progress queries through its own event context. The result is set
 * against a reference that asks the player the same queries directly. loadTable writes the mission
 * files and a campaign table into the benchmark kit, installs the tables on the initialize chain,
 * runs every entry of the chain and then removes it. fillRecords then gives the player one record
 * per mission, built from its fetched template. OpenCounter measures file opens from its
 * construction to the end of the benchmark.
 */
#include "BenchmarkKit.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/PlayerEvents.h"

#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/time/Timestamp.h"

#include "testSupport/MissionTestFiles.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DungeonCategoryMissionsTableBenchmarkNamespace
{
	// 10 campaigns × 5 ranks × 10 missions give the 500 missions.
	int const cs_campaigns = 10;
	int const cs_ranks = 5;
	int const cs_missionsPerRank = 10;

	std::string missionName(int const campaign, int const rank, int const entry)
	{
		// For example, missionName(3, 1, 4) returns "mission/c3_r1_m4.mis".
		return "mission/c" + std::to_string(campaign) + "_r" + std::to_string(rank) + "_m" + std::to_string(entry) + ".mis";
	}

	std::string campaignName(int const campaign)
	{
		return "campaign" + std::to_string(campaign);
	}

	// The player: level 50, every mission complete.
	class Player
	{
	public:
		Player()
		{
			// The handlers are bound to this player's own context, so only queries made on
			// player.context reach them. The destructor must remove the same pairs.
			GetLevelQuery::get().subscribe(context, this, &Player::getLevel);
			GetMissionProgressQuery::get().subscribe(context, this, &Player::getProgress);
		}

		~Player()
		{
			GetLevelQuery::get().unsubscribe(context, this, &Player::getLevel);
			GetMissionProgressQuery::get().unsubscribe(context, this, &Player::getProgress);
		}

		int32 getLevel() { return 50; }

		std::shared_ptr<MissionProgress> getProgress(CrcString const & mission)
		{
			// A mission with no record gives a null pointer.
			auto const found = records.find(mission);
			return found == records.end() ? std::shared_ptr<MissionProgress>() : found->second;
		}

		LocalEventContext context;
		std::map<CrcString, std::shared_ptr<MissionProgress>> records;
	};

	// 500 missions: ten campaigns, each after the one before, of five ranks of ten; each
	// mission after the first two of its rank requires the two before it. Read once through the
	// game's chain; the chain is emptied at once so that the other benchmarks find it as they
	// left it, and the tables stay.
	std::vector<CrcString> const & loadTable()
	{
		static std::vector<CrcString> const missions = [] {
			std::vector<CrcString> names;
			std::vector<MissionTestFiles::Campaign> campaigns;
			for (int campaign = 0; campaign < cs_campaigns; ++campaign)
			{
				MissionTestFiles::Campaign & written = campaigns.emplace_back();
				written.name = campaignName(campaign);
				// Campaign 0 has an empty requirement. Every later campaign names the one before
				// it.
				written.requirement = campaign == 0 ? "" : campaignName(campaign - 1);
				for (int rank = 0; rank < cs_ranks; ++rank)
				{
					std::vector<std::pair<std::string, std::string>> & entries = written.ranks.emplace_back();
					for (int entry = 0; entry < cs_missionsPerRank; ++entry)
					{
						std::string const name = missionName(campaign, rank, entry);
						MissionTestFiles::Mission mission;
						// All missions of a campaign share one dungeon file name.
						mission.dungeon = "dungeon/d" + std::to_string(campaign) + ".dng";
						if (entry >= 2)
							mission.requiredMissions = {missionName(campaign, rank, entry - 1), missionName(campaign, rank, entry - 2)};
						// Each file is written into the kit before the chain runs, so the chain's
						// install steps can read it.
						getBenchmarkKit().writeFile(name, MissionTestFiles::makeMission(mission).toIff());
						entries.emplace_back("tag", name);
						// The names follow the write order: campaign, then rank, then entry.
						names.emplace_back(name.c_str());
					}
				}
			}
			// The campaign table is written only after every mission it lists.
			getBenchmarkKit().writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable(campaigns).toIff());
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			DungeonCategoryTable::install();
			// The mission template list goes through the shared once-only installer, because other
			// benchmarks install it too.
			installMissionTemplateListOnce();
			DungeonCategoryMissionsTable::install();
			// Every entry is run in index order, from 0 to the last.
			for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
				ProjectInitializeChain::runEntry(index);
			// The chain is removed once it has run. The tables installed through it stay.
			ProjectInitializeChain::remove();
			return names;
		}();
		return missions;
	}

	void fillRecords(Player & player)
	{
		for (CrcString const & mission : loadTable())
			player.records[mission] = std::make_shared<MissionProgress>(CrcString(), MissionTemplateList::fetch(mission), 1, 0, 0, Timestamp(), 0);
	}

	// Counts the file system's opens while it lives.
	class OpenCounter
	{
	public:
		OpenCounter() { accessed().subscribe(FileSystem::getEventContext(), this, &OpenCounter::onAccessed); }
		~OpenCounter() { accessed().unsubscribe(FileSystem::getEventContext(), this, &OpenCounter::onAccessed); }
		void onAccessed(CrcString const &) { ++opens; }
		int opens = 0;

	private:
		static EventType<CrcString const &> const & accessed()
		{
			// The event is made once, by its name, and reused by every counter.
			static EventType<CrcString const &> const event("FileSystemAccessedEvent");
			return event;
		}
	};
}

using namespace DungeonCategoryMissionsTableBenchmarkNamespace;

static void BM_DungeonCategoryMissionsTableIsMissionUnlocked(benchmark::State & state)
{
	std::vector<CrcString> const & missions = loadTable();
	Player player;
	fillRecords(player);
	// The counter is made after loadTable and fillRecords, so their file reads are not counted.
	OpenCounter counter;
	for (auto _ : state)
	{
		int unlocked = 0;
		for (CrcString const & mission : missions)
			unlocked += DungeonCategoryMissionsTable::isMissionUnlocked(player.context, mission) ? 1 : 0;
		benchmark::DoNotOptimize(unlocked);
	}
	// This is the total for the whole run, summed over every iteration rather than per iteration.
	state.counters["fileOpens"] = counter.opens;
}
BENCHMARK(BM_DungeonCategoryMissionsTableIsMissionUnlocked);

// The plainest means: the same questions to the player, as often as the rule asks them (the
// mission's record, the level, the required missions' records, the level again and the
// records of the required campaign's first rank), with the answers combined the same way.
static void BM_DungeonCategoryMissionsTableIsMissionUnlockedReference(benchmark::State & state)
{
	// Called for its side effects (files written, tables installed). The list it returns is not
	// used.
	loadTable();
	Player player;
	fillRecords(player);
	struct Asked
	{
		CrcString mission;
		std::vector<CrcString> required;
		std::vector<CrcString> campaignRankOne;
	};
	std::vector<Asked> asked;
	// The questions are prepared outside the timed loop and in the same order as loadTable, so the
	// loop only asks and combines.
	for (int campaign = 0; campaign < cs_campaigns; ++campaign)
		for (int rank = 0; rank < cs_ranks; ++rank)
			for (int entry = 0; entry < cs_missionsPerRank; ++entry)
			{
				Asked & one = asked.emplace_back();
				one.mission = CrcString(missionName(campaign, rank, entry).c_str());
				if (entry >= 2)
					one.required = {CrcString(missionName(campaign, rank, entry - 1).c_str()), CrcString(missionName(campaign, rank, entry - 2).c_str())};
				// Campaign 0 requires no campaign. Any later campaign checks all ten missions of
				// rank 0 of the campaign before it.
				if (campaign > 0)
					for (int first = 0; first < cs_missionsPerRank; ++first)
						one.campaignRankOne.emplace_back(missionName(campaign - 1, 0, first).c_str());
			}
	for (auto _ : state)
	{
		int unlocked = 0;
		for (Asked const & one : asked)
		{
			// A missing record of the mission itself keeps open false for every later check.
			std::shared_ptr<MissionProgress> const own = GetMissionProgressQuery::ask(player.context, one.mission);
			bool open = own && GetLevelQuery::query(player.context, 1) >= own->getMissionTemplate()->getLevelRequirement();
			for (CrcString const & required : one.required)
			{
				std::shared_ptr<MissionProgress> const record = GetMissionProgressQuery::ask(player.context, required);
				// Required missions pass when they are complete or finishing. The campaign check
				// below demands full completion.
				open = open && record && record->isCompleteOrFinishing();
			}
			open = open && GetLevelQuery::query(player.context, 1) >= 1;
			for (CrcString const & first : one.campaignRankOne)
			{
				std::shared_ptr<MissionProgress> const record = GetMissionProgressQuery::ask(player.context, first);
				open = open && record && record->isMissionComplete();
			}
			unlocked += open ? 1 : 0;
		}
		benchmark::DoNotOptimize(unlocked);
	}
}
BENCHMARK(BM_DungeonCategoryMissionsTableIsMissionUnlockedReference);
