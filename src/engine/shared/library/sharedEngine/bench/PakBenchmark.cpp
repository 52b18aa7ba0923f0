/*
 * Times two things, each beside a reference that does the same work with liblzma and stdio alone:
 * reading a one-mebibyte LZMA-compressed entry through the engine's file system, and building a
 * pak directory of 10,000 entries. Two fixtures are built lazily, one per pair. Each writes its
 * pak into a temporary directory on first use and keeps it, with the raw bytes the references
 * need, until the program ends. plainDecode is the shared reference decoder: it reads the
 * five-byte LZMA1 properties header at the front of a block and decodes the rest into a
 * caller-owned buffer of known size.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/file/PakArchive.h"
#include "shared/file/StdioFile.h"

#include "testSupport/PakWriter.h"
#include "testSupport/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <lzma.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace PakBenchmarkNamespace
{
	// Words and numbers in a loose pattern: compresses about as well as game text data.
	std::string makeData(size_t size)
	{
		std::string text;
		// The seed is fixed, so every run builds the same text; each step is a linear congruential
		// update that wraps on overflow of the unsigned type.
		uint32 state = 12345;
		char const * const words[] = { "appearance", "object", "template", "texture", "stone", "shader", "quest", "reward", "level" };
		while (text.size() < size)
		{
			state = state * 1664525u + 1013904223u;
			// Different bit ranges of the state pick the word, the number (0 to 999) and the
			// separator; a newline follows only when the top four bits are all zero, about one
			// pair in sixteen.
			text += words[(state >> 20) % 9];
			text += ' ';
			text += std::to_string((state >> 8) % 1000);
			text += (state >> 28) == 0 ? '\n' : ' ';
		}
		// The last piece usually overshoots, so the text is cut to exactly size bytes.
		text.resize(size);
		return text;
	}

	struct LzmaPak
	{
		TemporaryDirectory directory;
		std::string data;
		std::string block;
		std::string configuration;
	};

	LzmaPak & getLzmaPak()
	{
		// Built once, on the first call from either LZMA benchmark, and kept for the program's
		// life so the temporary directory and its pak outlive every run.
		static std::unique_ptr<LzmaPak> const pak = []
		{
			std::unique_ptr<LzmaPak> made = std::make_unique<LzmaPak>();
			made->data = makeData(1 << 20);
			PakWriter writer;
			writer.add("data/big.txt", made->data, PakWriter::S_lzma);
			made->directory.writeFile("big.pak", writer.write());
			// The data is compressed again by PakWriter's own routine, for the reference to decode
			// without any pak around it.
			made->block = PakWriter::compressLzma(made->data);
			// This configuration text names the pak as the first search pak; ConfigFile::install
			// reads it in the benchmark below.
			made->configuration = "[SharedEngine/FileSystem]\nsearchPak0=" + (made->directory / "big.pak") + "\n";
			return made;
		}();
		return *pak;
	}

	// The reference: liblzma's raw decoder over the same block, already in memory, into a
	// buffer made once.
	bool plainDecode(std::string const & block, uint8 * output, size_t size)
	{
		lzma_filter filter = { LZMA_FILTER_LZMA1, nullptr };
		// lzma_properties_decode reads the first five bytes as LZMA1 properties and allocates
		// filter.options; on failure nothing is decoded.
		if (lzma_properties_decode(&filter, nullptr, reinterpret_cast<uint8_t const *>(block.data()), 5) != LZMA_OK)
			return false;
		lzma_options_lzma * const options = static_cast<lzma_options_lzma *>(filter.options);
		// The decoded size is given as size, with the high 32 bits zero, and an end marker is
		// allowed, so the decoder knows where to stop without a size field in the stream.
		options->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
		options->ext_size_low = static_cast<uint32_t>(size);
		options->ext_size_high = 0;
		lzma_filter filters[2] = { { LZMA_FILTER_LZMA1EXT, options }, { LZMA_VLI_UNKNOWN, nullptr } };
		lzma_stream stream = LZMA_STREAM_INIT;
		bool decoded = false;
		if (lzma_raw_decoder(&stream, filters) == LZMA_OK)
		{
			stream.next_in = reinterpret_cast<uint8_t const *>(block.data()) + 5;
			stream.avail_in = block.size() - 5;
			stream.next_out = output;
			stream.avail_out = size;
			// One call with LZMA_FINISH; only LZMA_STREAM_END counts as success, so a short or
			// corrupt block returns false.
			decoded = lzma_code(&stream, LZMA_FINISH) == LZMA_STREAM_END;
		}
		lzma_end(&stream);
		// The options came from lzma_properties_decode and are released only after lzma_end, since
		// the decoder used them until then.
		free(options);
		return decoded;
	}
}

using namespace PakBenchmarkNamespace;

static void PakOpenLzmaEntry1MiB(benchmark::State & state)
{
	LzmaPak & pak = getLzmaPak();
	// These installs run on every call of this function, which the benchmark library may make
	// several times; the exit chain at the end runs after the timed loop.
	ConfigFile::install(nullptr, nullptr, pak.configuration.c_str());
	DebugFlags::install();
	FileSystem::install(false);
	CrcString const name("data/big.txt");
	for (auto _ : state)
	{
		std::shared_ptr<File> const file = FileSystem::open(name);
		benchmark::DoNotOptimize(file.get());
	}
	// Throughput counts the entry's 1 MiB of text per open.
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pak.data.size()));
	ExitChain::run();
}
BENCHMARK(PakOpenLzmaEntry1MiB)->Unit(benchmark::kMillisecond);

static void PlainLzmaRawDecode1MiB(benchmark::State & state)
{
	LzmaPak & pak = getLzmaPak();
	// The buffer is allocated once, outside the loop, so only decoding is timed.
	std::vector<uint8> output(pak.data.size());
	for (auto _ : state)
	{
		bool const decoded = plainDecode(pak.block, output.data(), output.size());
		benchmark::DoNotOptimize(decoded);
	}
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pak.data.size()));
}
BENCHMARK(PlainLzmaRawDecode1MiB)->Unit(benchmark::kMillisecond);

namespace PakBenchmarkNamespace
{
	struct LargeDirectory
	{
		TemporaryDirectory directory;
		std::string path;
		size_t directoryBytes = 0;
		std::string tableBlock;
		size_t tableLength = 0;
	};

	LargeDirectory & getLargeDirectory()
	{
		static std::unique_ptr<LargeDirectory> const large = []
		{
			std::unique_ptr<LargeDirectory> made = std::make_unique<LargeDirectory>();
			PakWriter writer;
			for (int i = 0; i < 10000; ++i)
				writer.add("object/tree_" + std::to_string(i) + ".obt", std::string(16, static_cast<char>('a' + i % 26)), PakWriter::S_stored);
			std::string const bytes = writer.write();
			made->path = made->directory.writeFile("large.pak", bytes);
			// Relies on the layout PakWriter produces: the table starts after 16 bytes plus 20 per
			// entry (200,016 here), and the eight bytes before it hold its stored and decoded
			// lengths as two 32-bit values.
			size_t const tableStart = 16 + 20 * 10000;
			size_t const storedLength = PakWriter::getUint32(bytes, tableStart - 8);
			made->tableLength = PakWriter::getUint32(bytes, tableStart - 4);
			made->tableBlock = bytes.substr(tableStart, storedLength);
			// This is the span a reader must load to have the whole directory: everything up to
			// the end of the stored table.
			made->directoryBytes = tableStart + storedLength;
			return made;
		}();
		return *large;
	}
}

static void PakBuildDirectory10000Entries(benchmark::State & state)
{
	LargeDirectory & large = getLargeDirectory();
	for (auto _ : state)
	{
		// Each iteration opens the file and builds the directory from scratch; the archive is
		// destroyed at the end of the iteration.
		PakArchive archive(large.path.c_str(), std::make_shared<StdioFile>(large.path.c_str()));
		benchmark::DoNotOptimize(archive.getNumberOfEntries());
	}
}
BENCHMARK(PakBuildDirectory10000Entries)->Unit(benchmark::kMicrosecond);

// The reference: reading the same directory bytes with stdio and decoding the string table
// with liblzma alone.
static void PlainReadDirectoryAndDecodeTable(benchmark::State & state)
{
	LargeDirectory & large = getLargeDirectory();
	// Both buffers are sized from the fixture and made once, so the timed loop holds only the
	// open, the read and the decode.
	std::vector<char> buffer(large.directoryBytes);
	std::vector<uint8> table(large.tableLength);
	for (auto _ : state)
	{
		FILE * const file = fopen(large.path.c_str(), "rb");
		size_t const got = fread(buffer.data(), 1, buffer.size(), file);
		fclose(file);
		bool const decoded = plainDecode(large.tableBlock, table.data(), table.size());
		benchmark::DoNotOptimize(got);
		benchmark::DoNotOptimize(decoded);
	}
}
BENCHMARK(PlainReadDirectoryAndDecodeTable)->Unit(benchmark::kMicrosecond);
