/*
 * Compares the fixed-size MemoryBlockManager pool with malloc and free in two patterns. Bursts
 * take 64 blocks and then give all 64 back. In the scattered pattern, 1000 blocks stay live while
 * one at a time is freed and replaced at a stride. The pool is local to each benchmark, so every
 * run starts from an empty pool.
 */
#include "shared/memory/MemoryBlockManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

// Blocks of the sizes the engine's pools serve, taken and given back in bursts of 64, beside
// the platform's malloc and free doing the same.

namespace MemoryBlockManagerBenchmarkNamespace
{
	// Together with DoNotOptimize on the whole array, the burst keeps the allocations from being
	// folded away.
	int const cms_burst = 64;
}

using namespace MemoryBlockManagerBenchmarkNamespace;

static void BM_MemoryBlockManagerBurst(benchmark::State & state)
{
	int const size = static_cast<int>(state.range(0));
	MemoryBlockManager pool("benchmark", size, 128, 0);
	void * blocks[cms_burst];
	for (auto _ : state)
	{
		for (int i = 0; i < cms_burst; ++i)
			blocks[i] = pool.allocate();
		benchmark::DoNotOptimize(blocks);
		// Blocks go back in the order they were taken.
		for (int i = 0; i < cms_burst; ++i)
			pool.free(blocks[i]);
	}
	// Items count blocks, not bursts: one iteration is 64 items.
	state.SetItemsProcessed(state.iterations() * cms_burst);
}
BENCHMARK(BM_MemoryBlockManagerBurst)->Arg(8)->Arg(32)->Arg(64)->Arg(128)->Arg(200);

static void BM_MallocFreeBurst(benchmark::State & state)
{
	size_t const size = static_cast<size_t>(state.range(0));
	void * blocks[cms_burst];
	for (auto _ : state)
	{
		for (int i = 0; i < cms_burst; ++i)
			blocks[i] = malloc(size);
		benchmark::DoNotOptimize(blocks);
		for (int i = 0; i < cms_burst; ++i)
			free(blocks[i]);
	}
	state.SetItemsProcessed(state.iterations() * cms_burst);
}
BENCHMARK(BM_MallocFreeBurst)->Arg(8)->Arg(32)->Arg(64)->Arg(128)->Arg(200);

// One block taken and given back while 1000 others are live in scattered chunks.
static void BM_MemoryBlockManagerScattered(benchmark::State & state)
{
	int const size = static_cast<int>(state.range(0));
	MemoryBlockManager pool("benchmark", size, 128, 0);
	std::vector<void *> live;
	for (int i = 0; i < 1000; ++i)
		live.push_back(pool.allocate());
	size_t index = 0;
	for (auto _ : state)
	{
		pool.free(live[index]);
		live[index] = pool.allocate();
		benchmark::DoNotOptimize(live[index]);
		// 397 shares no factor with 1000, so the index visits all 1000 slots before repeating: 0,
		// 397, 794, 191 and so on.
		index = (index + 397) % live.size();
	}
	// Live blocks go back before the pool is destroyed at the end of the function.
	for (void * const block : live)
		pool.free(block);
}
BENCHMARK(BM_MemoryBlockManagerScattered)->Arg(8)->Arg(64)->Arg(200);

static void BM_MallocFreeScattered(benchmark::State & state)
{
	size_t const size = static_cast<size_t>(state.range(0));
	std::vector<void *> live;
	for (int i = 0; i < 1000; ++i)
		live.push_back(malloc(size));
	size_t index = 0;
	for (auto _ : state)
	{
		free(live[index]);
		live[index] = malloc(size);
		benchmark::DoNotOptimize(live[index]);
		// The same stride as the pool benchmark, so both touch slots in the same order.
		index = (index + 397) % live.size();
	}
	for (void * const block : live)
		free(block);
}
BENCHMARK(BM_MallocFreeScattered)->Arg(8)->Arg(64)->Arg(200);
