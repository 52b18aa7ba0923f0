#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/file/MemoryFile.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <rapidxml.hpp>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace DataFileBenchmarkNamespace
{
	// Items enough for about 2 MiB of XML as the engine writes it.
	int const cms_numberOfItems = 3200;

	// A table-like data file: items, each a form with a chunk of mixed values and a nested form.
	DataFileBuilder const & getTree()
	{
		static DataFileBuilder const tree = []
		{
			DataFileBuilder builder;
			builder.form("ITMS").form("0001");
			for (int i = 0; i < cms_numberOfItems; ++i)
			{
				builder.form("ITEM")
					.chunk("DATA")
						.i32(i, "id").f32(static_cast<float>(i) * 0.25f, "weight").str("item/name_" + std::to_string(i) + ".itm", "name")
						.u8(static_cast<uint8>(i), "slot").i8(i & 1, "stackable")
					.end()
					.form("STAT").chunk("VALS").i16(static_cast<int16>(i), "level").u32(static_cast<uint32>(i) * 7u, "price").end().end()
				.end();
			}
			builder.end().end();
			return builder;
		}();
		return tree;
	}

	std::string const & getXml()
	{
		static std::string const text = []
		{
			TemporaryDirectory const directory;
			std::string const path = directory / "bench.xml";
			XmlDataFileWriter writer(path.c_str());
			getTree().writeTo(writer);
			writer.write();
			return readWholeFile(path);
		}();
		return text;
	}

	std::string const & getIff()
	{
		static std::string const bytes = getTree().toIff();
		return bytes;
	}

	int64 walk(DataFileReadInterface & reader)
	{
		int64 sum = 0;
		std::string name;
		reader.enterForm(makeTag("ITMS"));
		reader.enterForm(makeTag("0001"));
		while (reader.enterForm(makeTag("ITEM"), true))
		{
			reader.enterChunk(makeTag("DATA"));
			sum += reader.readInt32();
			sum += static_cast<int64>(reader.readFloat());
			reader.readString(name);
			sum += static_cast<int64>(name.size());
			sum += reader.readUint8();
			sum += reader.readBool() ? 1 : 0;
			reader.exitChunk();
			reader.enterForm(makeTag("STAT"));
			reader.enterChunk(makeTag("VALS"));
			sum += reader.readInt16();
			sum += reader.readUint32();
			reader.exitChunk();
			reader.exitForm();
			reader.exitForm();
		}
		reader.exitForm();
		reader.exitForm();
		return sum;
	}
}

using namespace DataFileBenchmarkNamespace;

// The reader: open (copy, parse, enter "ROOT") and read every value of a 2 MiB XML file,
// handed over as the file system hands out files: a memory file sharing its bytes.
static void DataFileReadXml(benchmark::State & state)
{
	std::string const & text = getXml();
	FileContents contents;
	contents.data.reset(new uint8[text.size()]);
	memcpy(contents.data.get(), text.data(), text.size());
	contents.length = static_cast<int32>(text.size());
	for (auto _ : state)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(std::make_shared<MemoryFile>("bench.xml", contents, 0));
		benchmark::DoNotOptimize(walk(*reader));
	}
	state.SetBytesProcessed(static_cast<int64>(state.iterations() * text.size()));
	state.counters["fileBytes"] = static_cast<double>(text.size());
}
BENCHMARK(DataFileReadXml)->Unit(benchmark::kMillisecond);

// The same from bytes in the caller's memory, which are copied once more first.
static void DataFileReadXmlFromCallerMemory(benchmark::State & state)
{
	std::string const & text = getXml();
	for (auto _ : state)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("bench.xml", text.data(), static_cast<int32>(text.size()));
		benchmark::DoNotOptimize(walk(*reader));
	}
	state.SetBytesProcessed(static_cast<int64>(state.iterations() * text.size()));
}
BENCHMARK(DataFileReadXmlFromCallerMemory)->Unit(benchmark::kMillisecond);

// Reference: rapidxml alone parsing a copy of the same bytes in place, default flags.
static void RapidxmlParseXml(benchmark::State & state)
{
	std::string const & text = getXml();
	std::vector<char> buffer(text.size() + 1);
	for (auto _ : state)
	{
		memcpy(buffer.data(), text.data(), text.size() + 1);
		std::unique_ptr<rapidxml::xml_document<char>> const document = std::make_unique<rapidxml::xml_document<char>>();
		document->parse<0>(buffer.data());
		benchmark::DoNotOptimize(document->first_node());
	}
	state.SetBytesProcessed(static_cast<int64>(state.iterations() * text.size()));
}
BENCHMARK(RapidxmlParseXml)->Unit(benchmark::kMillisecond);

// The reader over the same tree laid out as IFF.
static void DataFileReadIff(benchmark::State & state)
{
	std::string const & bytes = getIff();
	for (auto _ : state)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("bench.iff", bytes.data(), static_cast<int32>(bytes.size()));
		benchmark::DoNotOptimize(walk(*reader));
	}
	state.SetBytesProcessed(static_cast<int64>(state.iterations() * bytes.size()));
	state.counters["fileBytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DataFileReadIff)->Unit(benchmark::kMicrosecond);

// Reference: copying the IFF file once.
static void MemcpyIff(benchmark::State & state)
{
	std::string const & bytes = getIff();
	std::vector<char> buffer(bytes.size());
	for (auto _ : state)
	{
		memcpy(buffer.data(), bytes.data(), bytes.size());
		benchmark::DoNotOptimize(buffer.data());
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(static_cast<int64>(state.iterations() * bytes.size()));
}
BENCHMARK(MemcpyIff)->Unit(benchmark::kMicrosecond);
