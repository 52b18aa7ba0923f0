// The texture loaders' software work beside memcpy of the bytes it writes, in the same run:
// decoding a 1024 x 1024 DXT1 or DXT5 level (4 MiB of 32-bit pixels; goal: at most 8 times the
// copy) and enlarging a 1000 x 600 32-bit level to 1024 x 1024 (goal: at most 2 times). The
// buffers are made once, as the copy's are.
#include "shared/graphics/textureLoader/DxtDecoder.h"
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace TextureLoaderBenchmarkNamespace
{
	int const cms_side = 1024;
	size_t const cms_decodedBytes = static_cast<size_t>(cms_side) * cms_side * 4;

	// Blocks of varied colours, alphas and indices, so that no mode dominates.
	std::vector<uint8> makeBlocks(int const blockBytes)
	{
		std::vector<uint8> blocks(static_cast<size_t>(cms_side / 4) * (cms_side / 4) * static_cast<size_t>(blockBytes));
		uint32 state = 12345;
		for (uint8 & byte : blocks)
		{
			state = state * 1664525u + 1013904223u;
			byte = static_cast<uint8>(state >> 24);
		}
		return blocks;
	}

	template <typename Decode>
	void decode(benchmark::State & state, int const blockBytes, Decode const & decodeBlocks)
	{
		std::vector<uint8> const blocks = makeBlocks(blockBytes);
		std::vector<uint8> pixels(cms_decodedBytes);
		for (auto _ : state)
		{
			decodeBlocks(blocks.data(), cms_side / 4, cms_side / 4, pixels.data());
			benchmark::DoNotOptimize(pixels.data());
			benchmark::ClobberMemory();
		}
		state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cms_decodedBytes));
	}
}

using namespace TextureLoaderBenchmarkNamespace;

// The way a loader takes on this processor.
static void DecodeDxt1Level1024(benchmark::State & state)
{
	decode(state, DxtDecoder::cms_dxt1BlockBytes, [](uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels) {
		DxtDecoder::decodeDxt1(blocks, blocksWide, blocksHigh, pixels);
	});
}
BENCHMARK(DecodeDxt1Level1024);

// The portable way, for processors without byte shuffles.
static void DecodeDxt1Level1024Portable(benchmark::State & state)
{
	decode(state, DxtDecoder::cms_dxt1BlockBytes, [](uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels) {
		DxtDecoder::decodeDxt1(blocks, blocksWide, blocksHigh, pixels, DxtDecoder::W_portable);
	});
}
BENCHMARK(DecodeDxt1Level1024Portable);

// The way a loader takes on this processor.
static void DecodeDxt5Level1024(benchmark::State & state)
{
	decode(state, DxtDecoder::cms_dxt5BlockBytes, [](uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels) {
		DxtDecoder::decodeDxt5(blocks, blocksWide, blocksHigh, pixels);
	});
}
BENCHMARK(DecodeDxt5Level1024);

// The portable way, for processors without byte shuffles.
static void DecodeDxt5Level1024Portable(benchmark::State & state)
{
	decode(state, DxtDecoder::cms_dxt5BlockBytes, [](uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels) {
		DxtDecoder::decodeDxt5(blocks, blocksWide, blocksHigh, pixels, DxtDecoder::W_portable);
	});
}
BENCHMARK(DecodeDxt5Level1024Portable);

static void EnlargeLevel1000x600To1024(benchmark::State & state)
{
	std::vector<uint8> source(static_cast<size_t>(1000) * 600 * 4);
	for (size_t i = 0; i < source.size(); ++i)
		source[i] = static_cast<uint8>(i * 131u + 7u);
	std::vector<uint8> enlarged(cms_decodedBytes);
	for (auto _ : state)
	{
		OpenGl_FF_TextureLoader::enlargeLevel(source.data(), 1000, 600, 4, enlarged.data(), cms_side, cms_side);
		benchmark::DoNotOptimize(enlarged.data());
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cms_decodedBytes));
}
BENCHMARK(EnlargeLevel1000x600To1024);

// The reference: one memcpy of the 4 MiB every case above writes.
static void ReferenceMemcpy4MiB(benchmark::State & state)
{
	std::vector<uint8> source(cms_decodedBytes, 1);
	std::vector<uint8> target(cms_decodedBytes);
	for (auto _ : state)
	{
		memcpy(target.data(), source.data(), cms_decodedBytes);
		benchmark::DoNotOptimize(target.data());
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cms_decodedBytes));
}
BENCHMARK(ReferenceMemcpy4MiB);
