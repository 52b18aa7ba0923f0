/*
 * Times the engine's CRC over a 16-byte and a 64 KiB buffer, both through its general entry point
 * and through its table path. Two references run on the same bytes: a CRC built on the SSE4.2
 * crc32 instruction, and a plain memcpy that shows the memory-bandwidth ceiling. Every benchmark
 * fills its buffer once before the timed loop and reports bytes per second from the buffer length.
 */
#include "shared/core/Crc.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <nmmintrin.h>
#include <vector>

namespace CrcBenchmarkNamespace
{
	// Bytes vary with position so the buffer is not one repeated value; the product wraps when
	// cast, e.g. i = 2 gives 269, stored as 13.
	std::vector<unsigned char> makeBytes(size_t size)
	{
		std::vector<unsigned char> bytes(size);
		for (size_t i = 0; i < size; ++i)
			bytes[i] = static_cast<unsigned char>(i * 131u + 7u);
		return bytes;
	}

	// The reference: the SSE4.2 instruction, eight bytes at a time, single stream.
	__attribute__((target("sse4.2")))
	uint32 instructionCrc(unsigned char const * bytes, size_t length, uint32 crc)
	{
		// The 64-bit form of the instruction carries the running value in a 64-bit register, and
		// only its low 32 bits hold the CRC.
		uint64 wide = crc;
		for (; length >= 8; bytes += 8, length -= 8)
		{
			uint64 word;
			// Copying into a local gives a load with no alignment or aliasing requirement on the
			// buffer.
			memcpy(&word, bytes, 8);
			wide = _mm_crc32_u64(wide, word);
		}
		crc = static_cast<uint32>(wide);
		// Up to seven trailing bytes go one at a time; a 16-byte buffer takes two words and leaves
		// no tail.
		for (; length > 0; --length)
			crc = _mm_crc32_u8(crc, *bytes++);
		return crc;
	}
}

using namespace CrcBenchmarkNamespace;

static void CrcCalculate(benchmark::State & state)
{
	std::vector<unsigned char> const bytes = makeBytes(static_cast<size_t>(state.range(0)));
	for (auto _ : state)
		benchmark::DoNotOptimize(Crc::calculate(bytes.data(), static_cast<int>(bytes.size()), 0));
	state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CrcCalculate)->Arg(16)->Arg(64 * 1024);

static void CrcTableOnly(benchmark::State & state)
{
	std::vector<unsigned char> const bytes = makeBytes(static_cast<size_t>(state.range(0)));
	for (auto _ : state)
		benchmark::DoNotOptimize(Crc::calculateWithTable(bytes.data(), bytes.size(), 0));
	state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CrcTableOnly)->Arg(16)->Arg(64 * 1024);

static void ReferenceSse42Instruction(benchmark::State & state)
{
	// Calling the sse4.2-targeted function on a CPU without the instruction would stop on an
	// illegal instruction, so the run is skipped instead.
	if (!__builtin_cpu_supports("sse4.2"))
	{
		state.SkipWithError("no SSE4.2");
		return;
	}
	std::vector<unsigned char> const bytes = makeBytes(static_cast<size_t>(state.range(0)));
	for (auto _ : state)
		benchmark::DoNotOptimize(instructionCrc(bytes.data(), bytes.size(), 0));
	state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReferenceSse42Instruction)->Arg(16)->Arg(64 * 1024);

static void ReferenceMemcpy(benchmark::State & state)
{
	std::vector<unsigned char> const bytes = makeBytes(static_cast<size_t>(state.range(0)));
	std::vector<unsigned char> target(bytes.size());
	for (auto _ : state)
	{
		memcpy(target.data(), bytes.data(), bytes.size());
		// Without this the copy into an otherwise unread buffer could be dropped from the loop.
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReferenceMemcpy)->Arg(16)->Arg(64 * 1024);
