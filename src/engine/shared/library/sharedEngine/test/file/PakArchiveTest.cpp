/*
 * Tests PakArchive on paks built by PakWriter or laid out byte by byte: a header holding the tag
 * 0004 and an entry count, 20-byte entries sorted by name CRC, two string-table lengths and the
 * table, then entry data, with an optional trailer. Each archive reads a MemoryFile holding the
 * bytes, and entries are looked up by CrcString, so only the CRC selects an entry. Corruption
 * tests patch single 32-bit fields with PakWriter::putUint32 and expect the pak or the entry to be
 * refused with a warning. Memory tests apply PakTestKit limits and measure peak address space.
 */
#include "PakTestKit.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/file/MemoryFile.h"
#include "shared/file/PakArchive.h"

#include "testSupport/PakWriter.h"
#include "testSupport/PeakAddressSpace.h"
#include "testSupport/TestFileContents.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

// This file is compiled together with others of its folder: its names stay apart.
namespace PakArchiveTestScope
{

namespace PakArchiveTestNamespace
{
	// Wraps the bytes in a MemoryFile named test.pak with growth 0; the archive shares ownership
	// of it.
	std::shared_ptr<File> memoryFile(std::string const & bytes)
	{
		return std::make_shared<MemoryFile>("test.pak", TestFileContents::copyOf(bytes), 0);
	}

	// Reads getLength bytes from the current position and expects all of them; a freshly opened
	// entry starts at 0.
	std::string readAll(File & file)
	{
		std::string bytes(static_cast<size_t>(file.getLength()), '\0');
		EXPECT_EQ(file.read(bytes.data(), file.getLength()), file.getLength());
		return bytes;
	}

	std::string openText(PakArchive & pak, char const * name)
	{
		PakArchive::OpenResult const result = pak.open(CrcString(name));
		return result.file ? readAll(*result.file) : std::string("<none>");
	}

	// The entry is neither handed out nor removed, and a warning says why.
	void expectRefused(PakArchive & pak, char const * const name, ScopedThrowingErrorHandler const & errors, std::string const & warning)
	{
		PakArchive::OpenResult const result = pak.open(CrcString(name));
		EXPECT_FALSE(result.file);
		EXPECT_FALSE(result.removed);
		EXPECT_TRUE(errors.hasWarningContaining(warning)) << warning;
	}

	// Text that compresses well but not trivially.
	std::string makeText(size_t size, uint32 seed)
	{
		std::string text;
		uint32 state = seed;
		while (text.size() < size)
		{
			// The state depends only on the seed, so a test can rebuild the expected text, as the
			// dictionary test does with seed 1.
			state = state * 1664525u + 1013904223u;
			text += "word";
			text += static_cast<char>('a' + (state >> 24) % 26);
			text += (state >> 16) % 7 == 0 ? '\n' : ' ';
		}
		text.resize(size);
		return text;
	}

	// A pak with one entry of each kind, for the corruption cases to damage.
	PakWriter makeWriter()
	{
		PakWriter writer;
		writer.add("data/first.txt", makeText(5000, 1), PakWriter::S_lzma);
		// The literal begins with NUL bytes, so its length of 16 is passed explicitly.
		writer.add("data/second.bin", std::string("\x00\x01\x02\x03stored bytes", 16), PakWriter::S_stored);
		writer.add("data/gone.txt", "", PakWriter::S_removed);
		return writer;
	}
}

using namespace PakArchiveTestNamespace;

TEST(PakArchive, readsBytesWrittenByHandFromTheLayout)
{
	ScopedThrowingErrorHandler errors;
	// Two entries sorted by CRC, a plain string table, the stored data after it.
	std::string const names[2] = { "a.txt", "b/c.cfg" };
	uint32 crcs[2] = { Crc::calculate(names[0].c_str()), Crc::calculate(names[1].c_str()) };
	// Entries must ascend by CRC, so the name with the smaller CRC is written first.
	int const first = crcs[0] < crcs[1] ? 0 : 1;
	int const second = 1 - first;
	// Name offsets are 0 for the first name and first.size() + 1 for the second, just past the
	// first terminator.
	std::string table = names[first] + '\0' + names[second] + '\0';
	std::string const data = "hello";

	WireBuilder layout;
	// The tag and count take 8 bytes; with two 20-byte entries and two table lengths, data starts
	// at 16 + 40 + table size, which is 16 + 40 + 14 = 70 here.
	layout.raw("0004").u32(2);
	layout.u32(crcs[first]);
	layout.u32(0);
	// a.txt gets the data offset and 5 for both sizes; the removed b/c.cfg gets 0xffffffff and
	// zero sizes.
	layout.u32(names[first] == "a.txt" ? static_cast<uint32>(16 + 40 + table.size()) : 0xffffffffu);
	layout.u32(names[first] == "a.txt" ? 5 : 0);
	layout.u32(names[first] == "a.txt" ? 5 : 0);
	layout.u32(crcs[second]);
	layout.u32(static_cast<uint32>(names[first].size() + 1));
	layout.u32(names[second] == "a.txt" ? static_cast<uint32>(16 + 40 + table.size()) : 0xffffffffu);
	layout.u32(names[second] == "a.txt" ? 5 : 0);
	layout.u32(names[second] == "a.txt" ? 5 : 0);
	// Both table lengths equal the table size, the form the writer emits when the table is not
	// compressed.
	layout.u32(static_cast<uint32>(table.size()));
	layout.u32(static_cast<uint32>(table.size()));
	layout.raw(table);
	layout.raw(data);
	std::string const pak = layout.bytes();

	PakArchive archive("hand.pak", memoryFile(pak));
	ASSERT_TRUE(archive.isOpen());
	EXPECT_EQ(archive.getNumberOfEntries(), 2);
	EXPECT_EQ(openText(archive, "a.txt"), "hello");
	// The present entry answers 0x1, the removed entry 0x101, and an unknown name 0.
	EXPECT_EQ(archive.exists(CrcString("a.txt")), 0x1u);
	EXPECT_EQ(archive.exists(CrcString("b/c.cfg")), 0x101u);
	EXPECT_TRUE(archive.open(CrcString("b/c.cfg")).removed);
	EXPECT_EQ(archive.exists(CrcString("missing")), 0u);

	CrcString name;
	EXPECT_EQ(archive.getFileNameForCrc(crcs[0], name), 0x1u);
	EXPECT_EQ(name.getStdString(), "a.txt");
	EXPECT_EQ(name.getCrc(), crcs[0]);
	CrcString untouched("kept");
	// For the removed entry the lookup still answers 0x101 but leaves the name passed in
	// unchanged.
	EXPECT_EQ(archive.getFileNameForCrc(crcs[1], untouched), 0x101u);
	EXPECT_EQ(untouched.getStdString(), "kept");
	EXPECT_TRUE(errors.warnings().empty());

	// The writer used by the other tests produces the same bytes for the same pak.
	PakWriter writer;
	writer.add("a.txt", "hello", PakWriter::S_stored);
	writer.add("b/c.cfg", "", PakWriter::S_removed);
	// The writer compresses the table otherwise, and the bytes would differ from this hand layout.
	writer.setCompressStringTable(false);
	EXPECT_EQ(writer.write(), pak);
}

TEST(PakArchive, entriesReadBackByteIdenticalWithAndWithoutEndMarker)
{
	// Both layouts carry a trailer; only the end marker differs between the runs.
	for (bool const endMarker : { false, true })
	{
		ScopedThrowingErrorHandler errors;
		PakWriter writer;
		std::string const big = makeText(200000, 7);
		std::string const small = makeText(300, 9);
		std::string binary;
		for (int i = 0; i < 4096; ++i)
			binary.push_back(static_cast<char>(i * 7 % 251));
		writer.add("texture/big.txt", big, PakWriter::S_lzma);
		writer.add("small.txt", small, PakWriter::S_lzma);
		writer.add("binary.bin", binary, PakWriter::S_stored);
		writer.add("empty.txt", "", PakWriter::S_stored);
		writer.setEndMarker(endMarker);
		writer.setTrailer(true);

		PakArchive archive("test.pak", memoryFile(writer.write()));
		ASSERT_TRUE(archive.isOpen());
		EXPECT_EQ(openText(archive, "texture/big.txt"), big);
		EXPECT_EQ(openText(archive, "small.txt"), small);
		EXPECT_EQ(openText(archive, "binary.bin"), binary);
		EXPECT_EQ(openText(archive, "empty.txt"), "");
		EXPECT_EQ(openText(archive, "other.txt"), "<none>");
		EXPECT_TRUE(errors.warnings().empty()) << errors.warnings().front();
	}
}

TEST(PakArchive, emptyPakIsValidAndFindsNothing)
{
	ScopedThrowingErrorHandler errors;
	PakArchive archive("empty.pak", memoryFile(PakWriter().write()));
	EXPECT_TRUE(archive.isOpen());
	EXPECT_EQ(archive.getNumberOfEntries(), 0);
	EXPECT_EQ(archive.exists(CrcString("a")), 0u);
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(PakArchive, nameWithTheSameCrcReturnsThatEntry)
{
	ScopedThrowingErrorHandler errors;
	PakWriter writer;
	writer.add("real.txt", "real", PakWriter::S_stored);
	PakArchive archive("test.pak", memoryFile(writer.write()));
	// Names are never compared as text: only the CRC matters.
	PakArchive::OpenResult const result = archive.open(CrcString("other name", Crc::calculate("real.txt")));
	ASSERT_TRUE(result.file);
	EXPECT_EQ(readAll(*result.file), "real");
	EXPECT_EQ(result.file->getName().getStdString(), "other name");
}

TEST(PakArchive, trailerLengthAndVersionAreCheckedButNotTheCrc)
{
	ScopedThrowingErrorHandler errors;
	PakWriter writer = makeWriter();
	writer.setTrailer(true);
	std::string const good = writer.write();

	std::string wrongCrc = good;
	// The trailer's CRC sits 8 bytes from the end and its length field 4 bytes from the end.
	PakWriter::putUint32(wrongCrc, wrongCrc.size() - 8, 0x12345678);
	EXPECT_TRUE(PakArchive("crc.pak", memoryFile(wrongCrc)).isOpen());

	std::string wrongLength = good;
	PakWriter::putUint32(wrongLength, wrongLength.size() - 4, 3);
	EXPECT_FALSE(PakArchive("length.pak", memoryFile(wrongLength)).isOpen());
	ASSERT_FALSE(errors.informations().empty());
	// A refused trailer is reported as an information, not a warning; the warning list is checked
	// empty at the end.
	EXPECT_EQ(errors.informations().back(), "Ignoring pak file length.pak due to a corrupt data crc. The correct data will be patched.");

	std::string version = good;
	// Changes the fourth byte of the tag, turning 0004 into 0003.
	version[3] = '3';
	EXPECT_FALSE(PakArchive("old.pak", memoryFile(version)).isOpen());
	EXPECT_EQ(errors.informations().back(), "Ignoring pak file old.pak with unknown version 0003.");
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(PakArchive, corruptDirectoriesAreRefusedWithAWarningNamingThePak)
{
	PakWriter const writer = makeWriter();
	std::string const good = writer.write();
	// Start of the two string-table lengths: 8 header bytes plus three 20-byte entries, 68.
	size_t const tableLengths = 8 + 20 * 3;
	size_t const first = writer.getEntryOffset("data/first.txt");
	size_t const second = writer.getEntryOffset("data/second.bin");

	struct Case
	{
		char const * what;
		size_t offset;
		uint32 value;
		char const * reason;
	};
	// Each case overwrites one 32-bit field, either in the header, in the table lengths, or at an
	// entry's offset plus 4, 8, 12 or 16.
	Case const cases[] = {
		{ "count past the end", 4, 0x10000000u, "entries do not fit" },
		{ "count at the largest", 4, 0xffffffffu, "entries do not fit" },
		{ "string table past the end", tableLengths, 0x7fffffffu, "string table of 2147483647 bytes does not fit" },
		{ "compressed string table claims too much", tableLengths + 4, 0xfffffff0u, "cannot hold" },
		{ "data offset past the end", second + 8, 0x7ffffff0u, "data lies past the end" },
		{ "stored size exceeds the file", second + 12, static_cast<uint32>(good.size()), "data lies past the end" },
		{ "compressed size impossible", first + 16, 0xfffffff0u, "cannot hold its size" },
		{ "name offset outside the table", second + 4, 0x1000u, "name lies outside" },
	};
	for (Case const & item : cases)
	{
		SCOPED_TRACE(item.what);
		ScopedThrowingErrorHandler errors;
		std::string pak = good;
		PakWriter::putUint32(pak, item.offset, item.value);
		PakArchive archive("bad.pak", memoryFile(pak));
		EXPECT_FALSE(archive.isOpen());
		EXPECT_EQ(archive.exists(CrcString("data/second.bin")), 0u);
		EXPECT_FALSE(archive.open(CrcString("data/second.bin")).file);
		// Exactly one warning, beginning with the pak's name and containing the case's reason.
		ASSERT_EQ(errors.warnings().size(), 1u);
		EXPECT_TRUE(errors.hasWarningContaining("Ignoring pak file bad.pak: ")) << errors.warnings().front();
		EXPECT_TRUE(errors.hasWarningContaining(item.reason)) << errors.warnings().front();
	}

	// Every prefix of a good pak: never a crash, and refused unless it is whole.
	for (size_t length = 0; length < good.size(); ++length)
	{
		ScopedThrowingErrorHandler errors;
		// Every length from 0 to one short of the whole pak must be refused.
		PakArchive archive("cut.pak", memoryFile(good.substr(0, length)));
		EXPECT_FALSE(archive.isOpen()) << length;
	}
}

TEST(PakArchive, undecodableDataIsAnErrorForItsEntryOrTable)
{
	PakWriter const writer = makeWriter();
	std::string const good = writer.write();
	size_t const first = writer.getEntryOffset("data/first.txt");
	// The value at entry offset + 8 is the data offset, where the hand-laid layout puts it.
	uint32 const firstData = PakWriter::getUint32(good, first + 8);

	{
		ScopedThrowingErrorHandler errors;
		std::string pak = good;
		// XORs bytes 5 to 199 of the entry's data, leaving the first five untouched, so the damage
		// falls after the header the dictionary test patches.
		for (size_t i = firstData + 5; i < firstData + 200; ++i)
			pak[i] = static_cast<char>(pak[i] ^ 0x5a);
		PakArchive archive("test.pak", memoryFile(pak));
		ASSERT_TRUE(archive.isOpen());
		expectRefused(archive, "data/first.txt", errors, "Could not uncompress data/first.txt");
		// The rest of the pak still serves.
		EXPECT_EQ(openText(archive, "data/second.bin"), std::string("\x00\x01\x02\x03stored bytes", 16));
	}
	{
		ScopedThrowingErrorHandler errors;
		std::string pak = good;
		// Damages only the first byte of the entry's data; opening the archive succeeds, but the
		// entry cannot be decoded.
		pak[firstData] = static_cast<char>(0xff);
		PakArchive archive("test.pak", memoryFile(pak));
		EXPECT_FALSE(archive.open(CrcString("data/first.txt")).file);
		EXPECT_TRUE(errors.hasWarningContaining("Could not uncompress data/first.txt"));
	}
	{
		ScopedThrowingErrorHandler errors;
		std::string pak = good;
		// Table bytes start at 16 + 20 * 3 = 76; the length 8 bytes before is smaller than the one
		// 4 before when the table is compressed.
		size_t const tableStart = 16 + 20 * 3;
		ASSERT_LT(PakWriter::getUint32(good, tableStart - 8), PakWriter::getUint32(good, tableStart - 4)) << "the table should be compressed";
		// Damages the first byte of the compressed table, so the whole pak is refused.
		pak[tableStart] = static_cast<char>(0xf0);
		PakArchive archive("table.pak", memoryFile(pak));
		EXPECT_FALSE(archive.isOpen());
		EXPECT_TRUE(errors.hasWarningContaining("Could not uncompress string table for table.pak"));
	}
}

TEST(PakArchive, aDictionaryClaimLargerThanTheEntryCostsNoMoreThanTheEntry)
{
	// The properties header claims a 4 GiB dictionary for 5,000 bytes. The decoder never
	// needs more dictionary than the output, so that is all it may be given.
	PakWriter const writer = makeWriter();
	std::string pak = writer.write();
	uint32 const firstData = PakWriter::getUint32(pak, writer.getEntryOffset("data/first.txt") + 8);
	// Rewrites the 32-bit value right after the first byte of the entry's data.
	PakWriter::putUint32(pak, firstData + 1, 0xFFFFFFFFu);

	std::string const expected = makeText(5000, 1);
	// The lambda throws when the text differs, which the measurement reports as a negative growth.
	int64_t const growth = measurePeakAddressSpaceGrowth([&pak, &expected] {
		ScopedThrowingErrorHandler errors;
		PakArchive archive("test.pak", memoryFile(pak));
		if (openText(archive, "data/first.txt") != expected)
			throw std::runtime_error("the entry did not decode");
	});
	ASSERT_GE(growth, 0) << "the entry did not decode";
	EXPECT_LT(growth, 64 * 1024 * 1024);
}

TEST(PakArchive, memoryGrowsWithTheDecodedBytesAndRunningOutRefusesTheEntryOrPak)
{
	// The limit stands in for running out of memory, which takes the same way.
	PakWriter writer;
	std::string const large = makeText(300000, 11);
	std::string const medium = makeText(100000, 12);
	writer.add("data/large.txt", large, PakWriter::S_lzma);
	writer.add("data/medium.txt", medium, PakWriter::S_lzma);
	writer.add("data/stored.bin", "stored", PakWriter::S_stored);
	std::string const pak = writer.write();
	{
		// Under a 128 KiB limit the 300000-byte entry is refused, while the 100000-byte and stored
		// entries still decode.
		PakTestKit::ScopedMemoryLimit const limit(128 * 1024);
		ScopedThrowingErrorHandler errors;
		PakArchive archive("test.pak", memoryFile(pak));
		ASSERT_TRUE(archive.isOpen());
		expectRefused(archive, "data/large.txt", errors, "Pak file test.pak: could not read data/large.txt: there is not enough memory");
		// Several times its stored size, in steps, within the limit.
		EXPECT_EQ(openText(archive, "data/medium.txt"), medium);
		EXPECT_EQ(openText(archive, "data/stored.bin"), "stored");
		// Only the large entry's refusal warns.
		EXPECT_EQ(errors.warnings().size(), 1u);
	}
	{
		ScopedThrowingErrorHandler errors;
		PakArchive archive("test.pak", memoryFile(pak));
		EXPECT_EQ(openText(archive, "data/large.txt"), large);
	}

	// A compressed string table that decodes to more than the limit refuses the whole pak.
	PakWriter names;
	for (int i = 0; i < 200; ++i)
		names.add("data/a/rather/long/directory/name/for/the/string/table/file" + std::to_string(i) + ".txt", "x", PakWriter::S_stored);
	std::string const namesPak = names.write();
	// At 8 + 20 * 200 and 12 + 20 * 200 sit the table's compressed and full lengths: the full one
	// over 8192, the compressed one under, so the 8192 limit stops only the decoding.
	ASSERT_GT(PakWriter::getUint32(namesPak, 12 + 20 * 200), 8192u);
	ASSERT_LT(PakWriter::getUint32(namesPak, 8 + 20 * 200), 8192u) << "the table should be compressed";
	{
		PakTestKit::ScopedMemoryLimit const limit(8192);
		ScopedThrowingErrorHandler errors;
		PakArchive archive("names.pak", memoryFile(namesPak));
		EXPECT_FALSE(archive.isOpen());
		EXPECT_TRUE(errors.hasWarningContaining("Ignoring pak file names.pak: there is not enough memory to read its directory"));
	}
}

TEST(PakArchive, namesThatLeaveTheirDirectoryAreNotHandedOut)
{
	ScopedThrowingErrorHandler errors;
	PakWriter writer;
	writer.add("../outside.txt", "x", PakWriter::S_stored);
	writer.add("/etc/absolute.txt", "y", PakWriter::S_stored);
	writer.add("inside/ok.txt", "z", PakWriter::S_stored);
	PakArchive archive("names.pak", memoryFile(writer.write()));
	ASSERT_TRUE(archive.isOpen());

	CrcString name;
	// Names that climb out with .. or start at the root are refused; the name variable stays
	// empty.
	EXPECT_EQ(archive.getFileNameForCrc(Crc::calculate("../outside.txt"), name), 0u);
	EXPECT_EQ(archive.getFileNameForCrc(Crc::calculate("/etc/absolute.txt"), name), 0u);
	EXPECT_TRUE(name.isEmpty());
	// One warning for each refused name; the text is checked only for the first.
	EXPECT_EQ(errors.warnings().size(), 2u);
	EXPECT_TRUE(errors.hasWarningContaining("refusing the file name '../outside.txt' from names.pak"));
	EXPECT_EQ(archive.getFileNameForCrc(Crc::calculate("inside/ok.txt"), name), 0x1u);
	EXPECT_EQ(name.getStdString(), "inside/ok.txt");
}
}
