#include "BenchmarkKit.h"

#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/statistic/StatisticData.h"

#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include "testSupport/WireBytes.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace PlayerPropertyBenchmarkNamespace
{
	void installEngine()
	{
		static_cast<void>(getBenchmarkKit());
	}

	// Every fixed field, 20 avatar entries, 100 character flags, 100 achievements, 50 titles
	// and 100 options: about 2 KiB.
	std::string const & getBlock()
	{
		static std::string const block = [] {
			WireBuilder wire;
			for (int i = 0; i < 16; ++i)
				wire.u8(static_cast<uint8_t>(i));
			wire.str("Benchmarker").u32(0xff00ff00u).str("The Long Guild Name").u32(2).u32(17).f32(0.5f).f32(0.75f).f32(0.25f).u32(100000).u32(12).u32(13).u8(1);
			for (uint32_t i = 0; i < 12; ++i)
				wire.u32(100 + i);
			wire.u64(120);
			wire.u16(20);
			for (uint32_t i = 0; i < 20; ++i)
				wire.u32(i * 7).u32(i);
			wire.u32(500).u8(0).f32(1.5f);
			wire.u16(100);
			for (uint32_t i = 0; i < 100; ++i)
				wire.u32((i * 2654435761u) >> 3);
			wire.u16(100);
			for (uint32_t i = 0; i < 100; ++i)
				wire.u32((i * 40503u) ^ 0x5555u);
			wire.u16(50);
			for (uint32_t i = 0; i < 50; ++i)
				wire.u32(1000 - i);
			wire.u16(100);
			for (uint32_t i = 0; i < 100; ++i)
				wire.u32(i * 97).u32(i);
			return wire.bytes();
		}();
		return block;
	}

	std::shared_ptr<Object> makePlayer()
	{
		static std::shared_ptr<PropertyTemplate const> const playerTemplate = PlayerPropertyTemplate::create();
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->addProperty(playerTemplate->createProperty(*object));
		return object;
	}

	// The plainest read of the same bytes: field by field into flat vectors.
	struct FlatPlayer
	{
		uint8 id[16];
		std::string name;
		std::string guild;
		uint32 fixed[27];
		float floats[4];
		int64 span;
		std::vector<std::pair<uint32, int32>> avatar;
		std::vector<uint32> flags;
		std::vector<uint32> achievements;
		std::vector<uint32> titles;
		std::vector<std::pair<uint32, int32>> options;
	};

	void readFlat(MessageReader & reader, FlatPlayer & player)
	{
		reader.read(player.id, sizeof(player.id));
		uint32 * const fixed = player.fixed;
		bool flag = false;
		reader >> player.name >> fixed[0] >> player.guild >> fixed[1] >> fixed[2] >> player.floats[0] >> player.floats[1] >> player.floats[2];
		reader >> fixed[3] >> fixed[4] >> fixed[5] >> flag;
		for (int i = 0; i < 12; ++i)
			reader >> fixed[6 + i];
		reader >> player.span;
		auto const readPairs = [&reader](std::vector<std::pair<uint32, int32>> & pairs)
		{
			pairs.resize(reader.readCount16(8));
			for (std::pair<uint32, int32> & pair : pairs)
				reader >> pair.first >> pair.second;
		};
		auto const readIds = [&reader](std::vector<uint32> & ids)
		{
			ids.resize(reader.readCount16(4));
			for (uint32 & id : ids)
				reader >> id;
		};
		readPairs(player.avatar);
		reader >> fixed[18] >> flag >> player.floats[3];
		readIds(player.flags);
		readIds(player.achievements);
		readIds(player.titles);
		readPairs(player.options);
	}

	// Answers the statistics query on each object it is put on.
	class Statistics
	{
	public:
		StatisticData answer() { return m_data; }

		StatisticData m_data;
	};
}

using namespace PlayerPropertyBenchmarkNamespace;

static void BM_PlayerBaselinesMemcpy(benchmark::State & state)
{
	std::string const & block = getBlock();
	std::vector<char> target(block.size());
	for (auto _ : state)
	{
		memcpy(target.data(), block.data(), block.size());
		benchmark::DoNotOptimize(target.data());
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_PlayerBaselinesMemcpy);

static void BM_PlayerBaselinesFlatRead(benchmark::State & state)
{
	std::string const & block = getBlock();
	FlatPlayer player;
	for (auto _ : state)
	{
		MessageReader reader("Benchmark", block.data(), block.size());
		readFlat(reader, player);
		benchmark::DoNotOptimize(player.options.data());
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_PlayerBaselinesFlatRead);

// The first unpack of a property: a fresh one each time, made and destroyed outside the
// timing (kept until a thousand wait).
static void BM_PlayerBaselinesFirstUnpack(benchmark::State & state)
{
	installEngine();
	std::string const & block = getBlock();
	std::vector<std::shared_ptr<Object>> spent;
	spent.reserve(1000);
	for (auto _ : state)
	{
		state.PauseTiming();
		if (spent.size() == 1000)
			spent.clear();
		spent.push_back(makePlayer());
		PlayerProperty & player = *PlayerProperty::find(*spent.back());
		state.ResumeTiming();
		MessageReader reader("Benchmark", block.data(), block.size());
		player.unpackBaselines(reader);
		benchmark::DoNotOptimize(&player);
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_PlayerBaselinesFirstUnpack);

// Each later unpack into the same property.
static void BM_PlayerBaselinesSecondUnpack(benchmark::State & state)
{
	installEngine();
	std::string const & block = getBlock();
	std::shared_ptr<Object> const object = makePlayer();
	PlayerProperty & player = *PlayerProperty::find(*object);
	for (auto _ : state)
	{
		MessageReader reader("Benchmark", block.data(), block.size());
		player.unpackBaselines(reader);
		benchmark::DoNotOptimize(&player);
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_PlayerBaselinesSecondUnpack);

namespace PlayerPropertyBenchmarkNamespace
{
	int const cs_players = 200;

	// 200 players, each with its statistics answered.
	class Players
	{
	public:
		Players()
		{
			installEngine();
			m_statistics.m_data.setStatistic(StatisticData::cms_maximumHealth, 500.0f);
			m_statistics.m_data.setStatistic(StatisticData::cms_healthRegeneration, 1.0f);
			m_statistics.m_data.setStatistic(StatisticData::cms_maximumMana, 200.0f);
			m_statistics.m_data.setStatistic(StatisticData::cms_manaRegeneration, 1.0f);
			for (int i = 0; i < cs_players; ++i)
			{
				objects.push_back(makePlayer());
				GetTotalStatisticDataQuery::get().subscribe(*objects.back(), &m_statistics, &Statistics::answer);
				properties.push_back(PlayerProperty::find(*objects.back()));
			}
		}

		~Players()
		{
			for (std::shared_ptr<Object> const & object : objects)
				GetTotalStatisticDataQuery::get().unsubscribe(*object, &m_statistics, &Statistics::answer);
		}

		Players(Players const &) = delete;
		Players & operator=(Players const &) = delete;

		std::vector<std::shared_ptr<Object>> objects;
		std::vector<PlayerProperty *> properties;

	private:
		Statistics m_statistics;
	};
}

static void BM_PlayerAlter200(benchmark::State & state)
{
	Players players;
	for (auto _ : state)
		for (PlayerProperty * const player : players.properties)
			benchmark::DoNotOptimize(player->alter(0.016f));
}
BENCHMARK(BM_PlayerAlter200);

static void BM_PlayerStatisticsQuery200(benchmark::State & state)
{
	Players players;
	for (auto _ : state)
		for (std::shared_ptr<Object> const & object : players.objects)
		{
			StatisticData const data = GetTotalStatisticDataQuery::ask(*object);
			benchmark::DoNotOptimize(data.getStatistic(StatisticData::cms_healthRegeneration));
		}
}
BENCHMARK(BM_PlayerStatisticsQuery200);
