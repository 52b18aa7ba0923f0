#include "BenchmarkKit.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/dungeon/DungeonTable.h"

#include "shared/core/Crc.h"

#include "testSupport/DungeonTableFiles.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace DungeonTableBenchmarkNamespace
{
	int const cs_rowCount = 300;
	int const cs_lookUpCount = 10000;

	std::string rowName(int const index)
	{
		return "dungeon/area_" + std::to_string(index) + ".dng";
	}

	// 10,000 ids, the same in every run: three in four name a row, the rest none.
	std::vector<uint32> const & getIds()
	{
		static std::vector<uint32> const ids = [] {
			std::vector<uint32> result;
			uint32 state = 12345u;
			for (int i = 0; i < cs_lookUpCount; ++i)
			{
				state = state * 1664525u + 1013904223u;
				int const index = static_cast<int>((state >> 8) % (cs_rowCount * 4 / 3));
				result.push_back(Crc::calculate(rowName(index).c_str()));
			}
			return result;
		}();
		return ids;
	}

	// The table of 300 rows, read once through the game's chain; the chain is emptied at once so
	// that the other benchmarks of the program find it as they left it, and the rows stay.
	void loadTable()
	{
		static bool const loaded = [] {
			std::vector<DungeonTableFiles::Row> rows;
			for (int i = 0; i < cs_rowCount; ++i)
				rows.push_back(DungeonTableFiles::row(rowName(i), 2, "category"));
			getBenchmarkKit().writeFile(DungeonTableFiles::cms_dungeonTableName, DungeonTableFiles::makeDungeonTable("0021", rows).toIff());
			ProjectInitializeChain::install();
			DungeonTable::install();
			ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
			ProjectInitializeChain::remove();
			return true;
		}();
		static_cast<void>(loaded);
	}
}

using namespace DungeonTableBenchmarkNamespace;

static void BM_DungeonTableGetDungeon(benchmark::State & state)
{
	loadTable();
	std::vector<uint32> const & ids = getIds();
	for (auto _ : state)
	{
		int32 sum = 0;
		for (uint32 const id : ids)
			sum += DungeonTable::getDungeon(id).getType();
		benchmark::DoNotOptimize(sum);
	}
}
BENCHMARK(BM_DungeonTableGetDungeon);

// The plainest means: a linear scan over a vector of the same 300 CRCs.
static void BM_DungeonTableGetDungeonReference(benchmark::State & state)
{
	std::vector<uint32> crcs;
	for (int i = 0; i < cs_rowCount; ++i)
		crcs.push_back(Crc::calculate(rowName(i).c_str()));
	std::vector<int32> const types(crcs.size(), 2);
	std::vector<uint32> const & ids = getIds();
	for (auto _ : state)
	{
		int32 sum = 0;
		for (uint32 const id : ids)
		{
			int32 type = 2;
			for (size_t i = 0; i < crcs.size(); ++i)
				if (crcs[i] == id)
				{
					type = types[i];
					break;
				}
			sum += type;
		}
		benchmark::DoNotOptimize(sum);
	}
}
BENCHMARK(BM_DungeonTableGetDungeonReference);
