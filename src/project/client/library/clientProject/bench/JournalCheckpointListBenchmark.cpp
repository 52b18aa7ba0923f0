// One frame of the kit journal page's checkpoint list as the game-flow helper answers it: the
// page's rows, four labels each (the row's text, its image, whether it is an expanded group
// and whether it is the current dungeon), over twelve campaigns of five dungeons whose
// checkpoints the player has all unlocked, the last checkpoint on top. Beside it the reference:
// the same answers looked up in a hash map keyed by the labels' CRCs.
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/ui/GameFlowUiHelper.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/game/SessionEvents.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/math/Transform.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "testSupport/DungeonTableFiles.h"
#include "testSupport/PlayerBaselines.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace JournalCheckpointListBenchmarkNamespace
{
	using namespace LabelFrameBenchmarkKit;

	int const cs_campaigns = 12;
	int const cs_dungeonsPerCampaign = 5;
	uint32 const cs_playerId = 33;
	char const * const cs_playerTemplate = "object/bench_journal.obt";

	std::string checkpointOf(int const campaign, int const dungeon)
	{
		return "bench_cp_" + std::to_string(campaign) + "_" + std::to_string(dungeon);
	}

	class Setup
	{
	public:
		Setup()
		{
			installWorldViewForBenchmarks();
			BenchmarkEngine::get().installImageLists();
			BenchmarkEngine::get().installPageParts();
			TestDataKit & data = BenchmarkEngine::get().data;
			std::vector<DungeonTableFiles::Category> categories;
			std::vector<DungeonTableFiles::Row> rows;
			PlayerBaselines baselines;
			baselines.flags.clear();
			for (int campaign = 0; campaign < cs_campaigns; ++campaign)
			{
				DungeonTableFiles::Category category;
				category.name = "bench_campaign_" + std::to_string(campaign);
				category.displayName = "Campaign " + std::to_string(campaign);
				categories.push_back(category);
				for (int dungeon = 0; dungeon < cs_dungeonsPerCampaign; ++dungeon)
				{
					DungeonTableFiles::Row row = DungeonTableFiles::row("dungeon/bench_" + std::to_string(campaign) + "_" + std::to_string(dungeon) + ".dng", 2, category.name);
					row.displayName = "Dungeon " + std::to_string(campaign) + "." + std::to_string(dungeon);
					row.checkpointCharacterFlag = checkpointOf(campaign, dungeon);
					rows.push_back(row);
					baselines.flags.push_back(Crc::calculate(checkpointOf(campaign, dungeon).c_str()));
				}
			}
			baselines.options = {{Crc::calculate("last_checkpoint"), static_cast<int32_t>(Crc::calculate(checkpointOf(3, 2).c_str()))}};
			BenchmarkEngine::get().addDungeonTableRows(rows, categories);

			data.writeFile(cs_playerTemplate, SessionTestKitNamespace::playerObjectTemplateFile({}));
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			model->setPlayerId(cs_playerId);
			std::string const bytes = baselines.bytes();
			MessageReader reader("bench", bytes.data(), bytes.size());
			CreateObjectEvent::fire(*session, cs_playerId, CrcString(cs_playerTemplate), Transform(), reader);
			if (!model->getPlayer())
				throw std::logic_error("no player");
			helper = std::make_unique<GameFlowUiHelper>(nullptr, model);
			// The last checkpoint's group and row, then each campaign's row and its dungeons'.
			if (helper->getRows().size() != static_cast<size_t>(2 + cs_campaigns * (1 + cs_dungeonsPerCampaign)))
				throw std::logic_error("the helper lists another number of rows");

			for (int row = 0; row < ClientGameKitFiles::cms_journalCheckpointRows; ++row)
			{
				std::string const n = std::to_string(row);
				labels.push_back({CrcString("gameFlow|checkpointDungeonText_" + n), K_string});
				labels.push_back({CrcString("gameFlow|checkpointDungeonImage_" + n), K_image});
				labels.push_back({CrcString("gameFlow|checkpointGroupIsExpanded_" + n), K_boolean});
				labels.push_back({CrcString("gameFlow|checkpointDungeonIsCurrent_" + n), K_boolean});
			}
		}

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::unique_ptr<GameFlowUiHelper> helper;
		std::vector<Label> labels;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	auto asker(Setup & setup)
	{
		return [&setup](Label const & label) { return askHelper(*setup.helper, label); };
	}
}

using namespace JournalCheckpointListBenchmarkNamespace;

static void BM_JournalCheckpointListOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_JournalCheckpointListOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapJournalCheckpointListOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureReferenceFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_ReferenceCrcHashMapJournalCheckpointListOfOneFrame);
