// One frame of a mission list's labels as the mission helper answers them: ten listed missions
// of the selected campaign rank, twelve labels a row keyed by its index (name, type, progress
// text, icon, the row's flags, its cost and level). Beside it the reference: the same answers
// looked up in a hash map keyed by the labels' CRCs.
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/ui/MissionUiHelper.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/game/SessionEvents.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/mission/MissionTypeTable.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/math/Transform.h"
#include "shared/time/Timestamp.h"

#include "testSupport/MissionTestFiles.h"
#include "testSupport/PlayerBaselines.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MissionListLabelsBenchmarkNamespace
{
	using namespace LabelFrameBenchmarkKit;

	// Ten rows of twelve labels give 120 label requests per frame.
	int const cs_missions = 10;
	uint32 const cs_playerId = 31;
	char const * const cs_playerTemplate = "object/bench_missions.obt";
	char const * const cs_campaign = "bench_campaign";

	// tagOf(3) gives "m3", the tag MissionLog answers as selected.
	std::string tagOf(int const index)
	{
		return "m" + std::to_string(index);
	}

	std::string fileOf(int const index)
	{
		return "mission/bench_" + tagOf(index) + ".mis";
	}

	// The player's mission log: a record of every mission, some with iterations done.
	struct MissionLog
	{
		// Keyed by the CRC of each mission's file path (see the filling loop below), so a mission
		// that has no record answers nullptr.
		std::map<uint32, std::shared_ptr<MissionProgress>> records;
		CrcString campaign = CrcString(cs_campaign);
		CrcString selectedTag = CrcString("m3");

		std::shared_ptr<MissionProgress> answerProgress(CrcString const & mission)
		{
			auto const found = records.find(mission.getCrc());
			return found == records.end() ? nullptr : found->second;
		}
		CrcString const * answerCampaign() { return &campaign; }
		// Answers rank 1 for any campaign asked.
		int32 answerRank(CrcString const &) { return 1; }
		CrcString const * answerSelectedTag() { return &selectedTag; }
	};

	// Looks the entry up by name; if it is absent, calls install and reads the names again. It
	// then runs every entry bearing that name. If install adds no such entry, nothing runs.
	void runEntry(char const * const name, void (*install)())
	{
		std::vector<std::string> names = ProjectInitializeChain::getEntryNames();
		if (std::find(names.begin(), names.end(), name) == names.end())
		{
			install();
			names = ProjectInitializeChain::getEntryNames();
		}
		for (int index = 0; index < static_cast<int>(names.size()); ++index)
			if (names[index] == name)
				ProjectInitializeChain::runEntry(index);
	}

	class Setup
	{
	public:
		Setup()
		{
			installWorldViewForBenchmarks();
			BenchmarkEngine::get().installImageLists();
			TestDataKit & data = BenchmarkEngine::get().data;
			std::vector<std::pair<std::string, std::string>> rank;
			for (int index = 0; index < cs_missions; ++index)
			{
				MissionTestFiles::Mission mission;
				mission.iterations = 3;
				// For example, index 4 gives level 2 and cost 1; index 5 gives level 3 and cost 2.
				mission.level = 1 + index % 3;
				mission.actionPointCost = 1 + index % 2;
				data.writeFile(fileOf(index), MissionTestFiles::makeMission(mission).toIff());
				rank.emplace_back(tagOf(index), fileOf(index));
			}
			// A single campaign whose one rank lists all ten tag and file pairs.
			data.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({{cs_campaign, 1, "", "", {rank}}}).toIff());
			DataFileBuilder types;
			types.form("MTYP").form("0000").chunk("DATA").str("story").str("Story").str("Hunting").str("").end().end().end();
			data.writeFile(MissionTypeTable::cms_fileName, types.toIff());
			// The list needs its default; nothing else in the program makes the list. The
			// campaign table reads its missions through it.
			data.writeFile(MissionTemplateList::cms_defaultFileName, MissionTestFiles::makeMission(MissionTestFiles::Mission()).toIff());
			// The data files are written first, and the template list is installed before the
			// chain entries run, because the campaign table reads its missions through that list.
			MissionTemplateList::install();
			ProjectInitializeChain::install();
			runEntry("MissionTypeTable", &MissionTypeTable::install);
			runEntry("DungeonCategoryMissionsTable", &DungeonCategoryMissionsTable::install);
			for (int index = 0; index < cs_missions; ++index)
			{
				CrcString const file(fileOf(index));
				// The iterations done are index % 4, so mission 5 has 1 done and mission 7 has 3,
				// all of its iterations.
				log.records[file.getCrc()] = std::make_shared<MissionProgress>(CrcString(tagOf(index)), MissionTemplateList::fetch(file), index % 4, 0, 0, Timestamp::now(), 0u);
			}

			data.writeFile(cs_playerTemplate, SessionTestKitNamespace::playerObjectTemplateFile({}));
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			model->setPlayerId(cs_playerId);
			PlayerBaselines baselines;
			// Level 4 is above every mission's level (1 to 3).
			baselines.level = 4;
			std::string const bytes = baselines.bytes();
			MessageReader reader("bench", bytes.data(), bytes.size());
			CreateObjectEvent::fire(*session, cs_playerId, CrcString(cs_playerTemplate), Transform(), reader);
			player = model->getPlayer();
			if (!player)
				throw std::logic_error("no player");
			// The subscriptions hold the address of log, so the Setup must stay where it is;
			// getSetup keeps it as a function-local static.
			GetMissionProgressQuery::get().subscribe(*player, &log, &MissionLog::answerProgress);
			GetSelectedCampaignQuery::get().subscribe(*player, &log, &MissionLog::answerCampaign);
			GetDungeonCategoryRankQuery::get().subscribe(*player, &log, &MissionLog::answerRank);
			GetSelectedMissionTagQuery::get().subscribe(*player, &log, &MissionLog::answerSelectedTag);
			helper = std::make_unique<MissionUiHelper>(nullptr, model, nullptr);
			// Guards against a table or query that failed to reach the helper: all ten missions
			// must be listed.
			if (helper->getMissions().size() != static_cast<size_t>(cs_missions))
				throw std::logic_error("the helper lists another number of missions");

			struct RowLabel
			{
				char const * family;
				Kind kind;
			};
			// Each label's name is its family followed by the row index; row 2's name label, for
			// example, is mission|missionName_2.
			RowLabel const rowLabels[] = {{"mission|missionName_", K_string}, {"mission|missionType_", K_string}, {"mission|missionProgressPercentage_", K_string},
				{"mission|missionIcon_", K_image}, {"mission|missionSelected_", K_boolean}, {"mission|missionAvailable_", K_boolean}, {"mission|missionCompleted_", K_boolean},
				{"mission|missionIdle_", K_boolean}, {"mission|missionHasTimer_", K_boolean}, {"mission|missionLevelRequirementMet_", K_boolean},
				{"mission|missionActionPointCost_", K_integer}, {"mission|missionIterationsCompleted_", K_integer}};
			for (int row = 0; row < cs_missions; ++row)
				for (RowLabel const & rowLabel : rowLabels)
					labels.push_back({CrcString(std::string(rowLabel.family) + std::to_string(row)), rowLabel.kind});
		}

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::shared_ptr<Object> player;
		MissionLog log;
		std::unique_ptr<MissionUiHelper> helper;
		std::vector<Label> labels;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	auto asker(Setup & setup)
	{
		// Captures setup by reference; valid because the static Setup outlives every benchmark.
		return [&setup](Label const & label) { return askHelper(*setup.helper, label); };
	}
}

using namespace MissionListLabelsBenchmarkNamespace;

static void BM_MissionListLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_MissionListLabelsOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapMissionListLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureReferenceFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_ReferenceCrcHashMapMissionListLabelsOfOneFrame);
