#include "shared/core/Crc.h"
#include "shared/file/CachesFileWriter.h"

#include "testSupport/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace CachesFileWriterBenchmarkNamespace
{
	size_t const cms_fileSize = 4 * 1024 * 1024;
	size_t const cms_partSize = 16 * 1024;

	std::string makeBytes()
	{
		std::string bytes(cms_fileSize, '\0');
		for (size_t i = 0; i < bytes.size(); ++i)
			bytes[i] = static_cast<char>(i * 131u + 7u);
		return bytes;
	}

	std::string const & getBytes()
	{
		static std::string const bytes = makeBytes();
		return bytes;
	}
}

using namespace CachesFileWriterBenchmarkNamespace;

// A downloaded 4 MiB file as the patch window handles it: 256 parts of 16 KiB appended to
// the temporary file, then the length and CRC checked and the file renamed into place.
static void BM_CachesFileReceivedInParts(benchmark::State & state)
{
	TemporaryDirectory caches;
	std::string const & bytes = getBytes();
	uint32 const crc = Crc::calculate(bytes.data(), static_cast<int>(bytes.size()), 0);
	CachesFileWriter writer(caches.getPath());
	for (auto _ : state)
	{
		bool written = writer.begin("system/download.bin", crc, static_cast<uint32>(bytes.size()));
		for (size_t offset = 0; written && offset < bytes.size(); offset += cms_partSize)
			written = writer.append(bytes.data() + offset, static_cast<uint32>(cms_partSize));
		written = written && writer.finish();
		if (!written)
			state.SkipWithError(writer.getError().c_str());
	}
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_CachesFileReceivedInParts)->Unit(benchmark::kMillisecond);

// The reference: the same bytes written to the same place with one write, and their CRC
// computed once.
static void BM_ReferenceOneWriteAndOneCrc(benchmark::State & state)
{
	TemporaryDirectory caches;
	std::string const & bytes = getBytes();
	std::string const path = caches.writeFile("system/download.bin", std::string());
	for (auto _ : state)
	{
		FILE * const file = fopen(path.c_str(), "wb");
		bool const written = file && fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
		if (file)
			fclose(file);
		benchmark::DoNotOptimize(Crc::calculate(bytes.data(), static_cast<int>(bytes.size()), 0));
		if (!written)
			state.SkipWithError("write failed");
	}
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReferenceOneWriteAndOneCrc)->Unit(benchmark::kMillisecond);
