// A join list of 1,000 games received and sorted by campaign as the join window sorts it,
// beside the same entries decoded the same way and sorted by std::sort with each game's
// campaign name looked up once beforehand.
#include "BenchmarkEngine.h"

#include "shared/window/lobby/LobbyJoinWindow.h"

#include "shared/core/Crc.h"
#include "shared/core/JoinableDungeon.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/MessageReader.h"

#include "testSupport/WireBytes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace JoinListSortBenchmarkNamespace
{
	int const cs_games = 1000;
	int const cs_dungeons = 40;
	int const cs_campaigns = 8;

	std::string dungeonName(int const index)
	{
		return "dungeon/join_bench_" + std::to_string(index) + ".dng";
	}

	// Forty dungeons in eight campaigns, and the answer's bytes: 1,000 games spread over them
	// (every fiftieth in a dungeon the table does not hold), as the zone server writes them.
	class Setup
	{
	public:
		Setup()
		{
			std::vector<DungeonTableFiles::Category> categories;
			for (int i = 0; i < cs_campaigns; ++i)
			{
				DungeonTableFiles::Category category;
				category.name = "join_bench_campaign_" + std::to_string(i);
				category.displayName = "Campaign " + std::string(1, static_cast<char>('H' - i));
				categories.push_back(category);
			}
			std::vector<DungeonTableFiles::Row> rows;
			for (int i = 0; i < cs_dungeons; ++i)
				rows.push_back(DungeonTableFiles::row(dungeonName(i), 2, categories[static_cast<size_t>(i % cs_campaigns)].name));
			BenchmarkEngine::get().addDungeonTableRows(rows, categories);

			WireBuilder bytes;
			bytes.u16(cs_games);
			for (int i = 0; i < cs_games; ++i)
			{
				uint32_t const dungeon = i % 50 == 49 ? 0x5eedu : Crc::calculate(dungeonName((i * 7) % cs_dungeons).c_str());
				std::string instance(16, '\0');
				instance[0] = static_cast<char>(i & 0xff);
				instance[1] = static_cast<char>(i >> 8);
				bytes.str("Game " + std::to_string(i)).u32(dungeon).u32(0).raw(instance).u8(0).u8(static_cast<uint8_t>(i % 30)).u8(1);
				bytes.u32(static_cast<uint32_t>(i % 5)).f32(0.5f).u32(0).u32(0);
			}
			answer = bytes.bytes();
		}

		std::vector<JoinableDungeon> receive() const
		{
			MessageReader reader("GetJoinableDungeons", answer.data(), answer.size());
			return JoinableDungeonsMessage(reader).getGames();
		}

		std::string answer;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	// The order of the games' names, so that the two sorts can be compared.
	std::vector<std::string> namesOf(std::vector<JoinableDungeon> const & games)
	{
		std::vector<std::string> names;
		for (JoinableDungeon const & game : games)
			names.push_back(LobbyJoinWindow::getCampaignName(game));
		return names;
	}
}

using namespace JoinListSortBenchmarkNamespace;

static void BM_JoinListReceivedAndSortedByCampaign(benchmark::State & state)
{
	Setup & setup = getSetup();
	std::vector<JoinableDungeon> games;
	for (auto _ : state)
	{
		games = setup.receive();
		LobbyJoinWindow::sortGames(games, LobbyJoinWindow::SO_campaignAscending);
		benchmark::DoNotOptimize(games.data());
	}
	if (!std::is_sorted(games.begin(), games.end(), [](JoinableDungeon const & a, JoinableDungeon const & b) { return LobbyJoinWindow::getCampaignName(a) < LobbyJoinWindow::getCampaignName(b); }))
		state.SkipWithError("the list is not in campaign order");
	state.SetItemsProcessed(state.iterations() * cs_games);
}
BENCHMARK(BM_JoinListReceivedAndSortedByCampaign)->Unit(benchmark::kMicrosecond);

// The reference: the same answer decoded, each game's campaign name looked up once, and
// std::sort by that key.
static void BM_ReferenceSortByPrecomputedCampaignName(benchmark::State & state)
{
	Setup & setup = getSetup();
	std::vector<std::pair<std::string, JoinableDungeon>> keyed;
	for (auto _ : state)
	{
		std::vector<JoinableDungeon> games = setup.receive();
		keyed.clear();
		keyed.reserve(games.size());
		for (JoinableDungeon & game : games)
			keyed.emplace_back(LobbyJoinWindow::getCampaignName(game), std::move(game));
		std::sort(keyed.begin(), keyed.end(), [](auto const & a, auto const & b) { return a.first < b.first; });
		benchmark::DoNotOptimize(keyed.data());
	}
	std::vector<JoinableDungeon> sorted = setup.receive();
	LobbyJoinWindow::sortGames(sorted, LobbyJoinWindow::SO_campaignAscending);
	std::vector<std::string> keys;
	for (auto const & entry : keyed)
		keys.push_back(entry.first);
	if (keys != namesOf(sorted))
		state.SkipWithError("the two sorts disagree on the campaigns' order");
	state.SetItemsProcessed(state.iterations() * cs_games);
}
BENCHMARK(BM_ReferenceSortByPrecomputedCampaignName)->Unit(benchmark::kMicrosecond);
