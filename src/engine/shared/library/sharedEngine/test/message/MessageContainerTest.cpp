/*
 * Checks MessageContainer's wire form for lists and maps: a count, 16-bit unless the 32-bit form
 * is used, followed by the entries. Strings travel as a 16-bit length plus bytes, and a map entry
 * is a name followed by an int32. The tests build hostile input with WireBuilder: counts larger
 * than the bytes left, entries cut off mid-way, and duplicate names. With such input the reader
 * must keep only the entries actually present, allocate no more than those bytes could hold, warn
 * once and fail. Writing truncates the count modulo 65536.
 */
#include "shared/core/CrcString.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"

#include "testSupport/AllocationCounter.h"
#include "testSupport/CountingErrorHandler.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MessageContainerTestNamespace
{
	std::string written(BufferedMessageWriter const & writer)
	{
		// An empty writer may have no data pointer, so the empty case is built without reading it.
		return writer.getSize() == 0 ? std::string() : std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}
}

using namespace MessageContainerTestNamespace;

// ======================================================================

TEST(MessageContainer, listsAndMapsTravelAsCountThenEntries)
{
	ScopedThrowingErrorHandler errors;
	BufferedMessageWriter writer;
	// An empty list still writes its count of 0.
	MessageContainer::writeList(writer, std::vector<uint32>());
	MessageContainer::writeList(writer, std::vector<std::string>{"a", "bc"});
	MessageContainer::writeList(writer, std::vector<uint8>{7, 8});
	MessageContainer::writeList32(writer, std::vector<uint32>{5});
	// The value -1 goes out as the int32 bit pattern 0xFFFFFFFF.
	MessageContainer::writeMap(writer, MessageMap{{CrcString("a"), -1}});

	std::string const expected = WireBuilder().u16(0)
		.u16(2).str("a").str("bc")
		.u16(2).u8(7).u8(8)
		.u32(1).u32(5)
		.u16(1).str("a").u32(0xFFFFFFFFu).bytes();
	ASSERT_EQ(written(writer), expected);

	MessageReader reader("lists", expected.data(), expected.size());
	// Pre-filled with 9 to show that reading replaces the old contents.
	std::vector<uint32> empty{9};
	std::vector<std::string> texts;
	std::vector<uint8> bytes;
	std::vector<uint32> wide;
	MessageMap map;
	MessageContainer::readList(reader, empty);
	MessageContainer::readList(reader, texts);
	MessageContainer::readList(reader, bytes);
	MessageContainer::readList32(reader, wide);
	MessageContainer::readMap(reader, map);
	EXPECT_TRUE(empty.empty());
	EXPECT_EQ(texts, (std::vector<std::string>{"a", "bc"}));
	EXPECT_EQ(bytes, (std::vector<uint8>{7, 8}));
	EXPECT_EQ(wide, std::vector<uint32>{5});
	EXPECT_EQ(map, (MessageMap{{CrcString("a"), -1}}));
	EXPECT_EQ(reader.getBytesRemaining(), 0u);
	EXPECT_FALSE(reader.hasFailed());
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(MessageContainer, aCountBeyondTheBytesLeftKeepsTheEntriesSentMakesRoomForThemAloneAndFailsTheReader)
{
	// Holds one target of each kind. Each case fills only its own target, and size sums all four
	// so a write to the wrong one would show.
	struct Containers
	{
		std::vector<uint32> numbers;
		std::vector<std::string> texts;
		std::vector<uint8> bytes;
		MessageMap map;

		size_t size() const { return numbers.size() + texts.size() + bytes.size() + map.size(); }
	};
	// One hostile input: its bytes, the read it exercises, and how many entries must survive.
	struct Case
	{
		char const * name;
		std::string bytes;
		void (*read)(MessageReader & reader, Containers & containers);
		size_t entries;
	};
	Case const cases[] =
	{
		// 65535 uint32 entries promised, 8 bytes there.
		{"uint32 list", WireBuilder().u16(0xFFFF).u32(1).u32(2).bytes(), [](MessageReader & reader, Containers & c) { MessageContainer::readList(reader, c.numbers); }, 2},
		// Strings take at least their two length bytes.
		{"string list", WireBuilder().u16(3).u16(0).u16(0).bytes(), [](MessageReader & reader, Containers & c) { MessageContainer::readList(reader, c.texts); }, 2},
		{"byte list", WireBuilder().u16(3).u8(1).u8(2).bytes(), [](MessageReader & reader, Containers & c) { MessageContainer::readList(reader, c.bytes); }, 2},
		{"32-bit count", WireBuilder().u32(0xFFFFFFFFu).u32(1).bytes(), [](MessageReader & reader, Containers & c) { MessageContainer::readList32(reader, c.numbers); }, 1},
		// A map entry is at least a name's length and an int32.
		{"map", WireBuilder().u16(2).u16(0).u32(1).bytes(), [](MessageReader & reader, Containers & c) { MessageContainer::readMap(reader, c.map); }, 1},
	};

	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		MessageReader reader(row.name, row.bytes.data(), row.bytes.size());
		Containers containers;
		{
			// Counts warnings instead of throwing, so the read runs to its end.
			ScopedCountingErrorHandler errors;
			AllocationCounter allocations;
			row.read(reader, containers);
			// Room for what the bytes could hold, nothing in proportion to the count.
			EXPECT_LE(allocations.getAllocations(), 2u);
			EXPECT_EQ(errors.warnings, 1);
		}
		// Only fully present entries survive. For example, the string case promises 3 but its 4
		// bytes hold just two empty strings.
		EXPECT_EQ(containers.size(), row.entries);
		// Though the payload ends on an entry's boundary, the message is short.
		EXPECT_TRUE(reader.hasFailed());
		EXPECT_EQ(reader.getBytesRemaining(), 0u);
	}
}

// A count of 2 at 4 bytes each needs 8 bytes, and exactly 8 follow, so nothing fails.
TEST(MessageContainer, aCountThatJustFitsIsRead)
{
	ScopedThrowingErrorHandler errors;
	std::string const bytes = WireBuilder().u16(2).u32(1).u32(2).bytes();
	MessageReader reader("fits", bytes.data(), bytes.size());
	std::vector<uint32> numbers;
	MessageContainer::readList(reader, numbers);
	EXPECT_EQ(numbers, (std::vector<uint32>{1, 2}));
	EXPECT_FALSE(reader.hasFailed());
}

TEST(MessageContainer, anEntryThePayloadEndsInsideIsNotMadeAndItsReadWarnsAlone)
{
	struct Case
	{
		char const * name;
		std::string bytes;
		std::vector<std::string> texts;
		char const * warning;
	};
	Case const cases[] =
	{
		// Three strings promised; the second claims more bytes than are left.
		{"a length past the end", WireBuilder().u16(3).str("ok").u16(40).u16(0).u16(0).bytes(), {"ok"}, "read past end of message"},
		// One byte left: too few for the next entry's length.
		{"a byte after the first", WireBuilder().u16(3).str("ok").u8(7).bytes(), {"ok"}, "list count 3 ends with the payload after 1 entries"},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		ScopedThrowingErrorHandler errors;
		MessageReader reader("short", row.bytes.data(), row.bytes.size());
		std::vector<std::string> texts;
		MessageContainer::readList(reader, texts);
		EXPECT_EQ(texts, row.texts);
		EXPECT_TRUE(reader.hasFailed());
		// Exactly one warning per case: once the reader has failed, no later entry is attempted or
		// reported.
		ASSERT_EQ(errors.warnings().size(), 1u);
		EXPECT_TRUE(errors.hasWarningContaining(row.warning)) << errors.warnings().front();
		EXPECT_EQ(reader.getBytesRemaining(), 0u);
	}
}

TEST(MessageContainer, aNameThatOccursTwiceKeepsTheValueReadLast)
{
	// The second "Red" overwrites the first in the map. A duplicate is not a failure.
	std::string const bytes = WireBuilder().u16(2).str("Red").u32(3).str("Red").u32(9).bytes();
	MessageReader reader("map", bytes.data(), bytes.size());
	MessageMap map;
	MessageContainer::readMap(reader, map);
	EXPECT_EQ(map, (MessageMap{{CrcString("Red"), 9}}));
	EXPECT_FALSE(reader.hasFailed());
}

TEST(MessageContainer, writingTruncatesTheCountAndSendsThatManyEntries)
{
	// 65537 entries travel as a count of 1 and the first entry alone.
	std::vector<uint32> numbers(65537, 0u);
	numbers[0] = 0xA1B2C3D4u;
	BufferedMessageWriter writer;
	MessageContainer::writeList(writer, numbers);
	EXPECT_EQ(written(writer), WireBuilder().u16(1).u32(0xA1B2C3D4u).bytes());

	// 65538 bytes give a count of 65538 mod 65536 = 2, so only the first two are written.
	std::vector<uint8> bytes(65536 + 2, 0x5A);
	BufferedMessageWriter byteWriter;
	MessageContainer::writeList(byteWriter, bytes);
	EXPECT_EQ(written(byteWriter), WireBuilder().u16(2).u8(0x5A).u8(0x5A).bytes());
}
