#include "BenchmarkKit.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include "testSupport/WireBytes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
		StatisticData const * answer() { return &m_data; }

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
	float const cs_elapsedSeconds = 0.016f;

	// 200 players, each with its statistics answered. At full health and mana, as a player
	// is on most frames, or wounded: at a thousandth of each, regenerating a ten-millionth a
	// frame, so that every frame changes them and none reaches full within a run.
	class Players
	{
	public:
		explicit Players(bool const wounded)
		{
			installEngine();
			float const maximum = wounded ? cs_elapsedSeconds / 1.0e-7f : 500.0f;
			for (int const statistic : {StatisticData::cms_maximumHealth, StatisticData::cms_maximumMana})
				m_statistics.m_data.setStatistic(statistic, maximum);
			m_statistics.m_data.setStatistic(StatisticData::cms_healthRegeneration, 1.0f);
			m_statistics.m_data.setStatistic(StatisticData::cms_manaRegeneration, 1.0f);
			float const ratio = wounded ? 0.001f : 1.0f;
			for (int i = 0; i < cs_players; ++i)
			{
				objects.push_back(makePlayer());
				Object & object = *objects.back();
				GetTotalStatisticDataQuery::get().subscribe(object, &m_statistics, &Statistics::answer);
				SetCurrentHealthEvent::fire(object, ratio * maximum);
				SetCurrentManaEvent::fire(object, ratio * maximum);
				properties.push_back(PlayerProperty::find(object));
				healthRatios.push_back(GetHealthRatioQuery::ask(object, 0.0f));
				manaRatios.push_back(GetManaRatioQuery::ask(object, 0.0f));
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
		// The players' ratios, for the references to heal.
		std::vector<float> healthRatios;
		std::vector<float> manaRatios;

	private:
		Statistics m_statistics;
	};

	void alterPlayers(benchmark::State & state, bool const wounded)
	{
		Players players(wounded);
		for (auto _ : state)
			for (PlayerProperty * const player : players.properties)
				benchmark::DoNotOptimize(player->alter(cs_elapsedSeconds));
		benchmark::DoNotOptimize(GetHealthRatioQuery::ask(*players.objects.front(), 0.0f));
	}

	// The plainest regeneration of a ratio: the rate over the maximum, added, clamped.
	float healPlainly(float const ratio, float const rate, float const maximum)
	{
		float const healed = ratio + (maximum != 0.0f ? std::max(0.0f, rate * cs_elapsedSeconds) / maximum : 0.0f);
		return healed > 1.0f ? 1.0f : (healed > 0.0f ? healed : 0.0f);
	}

	// The same work by the plainest means: each player's statistics asked directly and its
	// ratios, kept in flat vectors, healed by them; with the death check, the death effect
	// asked first, as the regeneration's steps read.
	void healPlayersPlainly(benchmark::State & state, bool const wounded, bool const deathCheck)
	{
		Players players(wounded);
		AbilityEffectTemplate const & death = *PlayerProperty::getDeathAbilityEffectTemplate();
		for (auto _ : state)
			for (int i = 0; i < cs_players; ++i)
			{
				Object & object = *players.objects[static_cast<size_t>(i)];
				if (deathCheck && AbilityEffectInterface::hasAbilityEffect(object, death))
					continue;
				StatisticData const & data = GetTotalStatisticDataQuery::ask(object);
				float & health = players.healthRatios[static_cast<size_t>(i)];
				float & mana = players.manaRatios[static_cast<size_t>(i)];
				health = healPlainly(health, data.getStatistic(StatisticData::cms_healthRegeneration), data.getStatistic(StatisticData::cms_maximumHealth));
				mana = healPlainly(mana, data.getStatistic(StatisticData::cms_manaRegeneration), data.getStatistic(StatisticData::cms_maximumMana));
				benchmark::DoNotOptimize(health);
				benchmark::DoNotOptimize(mana);
			}
	}
}

// Players at full health and mana: regeneration changes nothing.
static void BM_PlayerAlter200(benchmark::State & state)
{
	alterPlayers(state, false);
}
BENCHMARK(BM_PlayerAlter200);

// The reference: statistics asked directly, the same ratios healed in flat vectors.
static void BM_PlayerStatisticsQuery200(benchmark::State & state)
{
	healPlayersPlainly(state, false, false);
}
BENCHMARK(BM_PlayerStatisticsQuery200);

// Wounded players: every alter heals, so the death check is made too.
static void BM_PlayerAlter200Wounded(benchmark::State & state)
{
	alterPlayers(state, true);
}
BENCHMARK(BM_PlayerAlter200Wounded);

static void BM_PlayerStatisticsQuery200Wounded(benchmark::State & state)
{
	healPlayersPlainly(state, true, false);
}
BENCHMARK(BM_PlayerStatisticsQuery200Wounded);

// The wounded players' reference with the death check: all of alter's work, plainly.
static void BM_PlayerDeathCheckAndStatisticsQuery200Wounded(benchmark::State & state)
{
	healPlayersPlainly(state, true, true);
}
BENCHMARK(BM_PlayerDeathCheckAndStatisticsQuery200Wounded);
