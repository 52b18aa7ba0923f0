/*
 * Checks BufferedMessageWriter and MessageReader against bytes written by hand. Integers travel
 * low byte first and floats high byte first. Strings and CrcStrings travel as a 16-bit length plus
 * text, and a bool is one byte. The reader keeps only printable ASCII in strings. Reading past the
 * end yields zero values with a single warning and a failure that persists. Count reads are
 * checked against the bytes left before anything is sized from them.
 */
#include "shared/core/CrcString.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"

#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <cstring>

// This file is compiled together with others of its folder: its names stay apart.
namespace MessageReaderWriterTestScope
{

namespace MessageReaderWriterTestNamespace
{
	std::string written(BufferedMessageWriter const & writer)
	{
		// An empty writer has a null data pointer, so the empty case is built without reading it.
		return writer.getSize() == 0 ? std::string() : std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}

	// Counts calls of write: every typed value must arrive in one.
	class CountingWriter : public MessageWriter
	{
	public:
		// Counts calls and keeps no bytes.
		void write(void const *, size_t) override { ++calls; }
		int calls = 0;
	};
}

using namespace MessageReaderWriterTestNamespace;

TEST(MessageWriter, everyWireValueMatchesTheLayoutWrittenByHand)
{
	ScopedThrowingErrorHandler errors;
	BufferedMessageWriter writer;
	writer << static_cast<uint8>(0xAB) << static_cast<uint16>(0x0102) << static_cast<uint32>(0x01020304) << static_cast<uint64>(0x0102030405060708ull)
		<< static_cast<int8>(-2) << static_cast<int16>(-2) << static_cast<int32>(1) << static_cast<int64>(-1)
		<< 1.0f << std::string("hi") << CrcString("abc") << true << false;

	// Each value's bytes in write order. A CrcString is sent as its text, and the two bools take
	// one byte each.
	std::string const expected = std::string("\xAB", 1)
		+ std::string("\x02\x01", 2)
		+ std::string("\x04\x03\x02\x01", 4)
		+ std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8)
		+ std::string("\xFE", 1)
		+ std::string("\xFE\xFF", 2)
		+ std::string("\x01\x00\x00\x00", 4)
		+ std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8)
		// A float travels most significant byte first, unlike the integers.
		+ std::string("\x3F\x80\x00\x00", 4)
		+ std::string("\x02\x00hi", 4)
		+ std::string("\x03\x00" "abc", 5)
		+ std::string("\x01\x00", 2);
	EXPECT_EQ(written(writer), expected);
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(MessageReader, readsEveryWireValueFromBytesWrittenByHand)
{
	ScopedThrowingErrorHandler errors;
	std::string const bytes = WireBuilder().u8(0xAB).u16(0x0102).u32(0x01020304).u64(0x0102030405060708ull)
		.u8(0xFE).u16(0xFFFE).u32(0xFFFFFFFF).u64(0x8000000000000000ull)
		.f32(-2.5f).str("hello").str("Name").u8(7).u8(0).bytes();

	MessageReader reader("reader", bytes.data(), bytes.size());
	uint8 a; uint16 b; uint32 c; uint64 d; int8 e; int16 f; int32 g; int64 h; float i; std::string j; CrcString k; bool l; bool m;
	reader >> a >> b >> c >> d >> e >> f >> g >> h >> i >> j >> k >> l >> m;
	EXPECT_EQ(a, 0xAB);
	EXPECT_EQ(b, 0x0102);
	EXPECT_EQ(c, 0x01020304u);
	EXPECT_EQ(d, 0x0102030405060708ull);
	EXPECT_EQ(e, -2);
	EXPECT_EQ(f, -2);
	EXPECT_EQ(g, -1);
	EXPECT_EQ(h, INT64_MIN);
	EXPECT_EQ(i, -2.5f);
	EXPECT_EQ(j, "hello");
	EXPECT_EQ(k, CrcString("Name"));
	// Any non-zero byte is true.
	EXPECT_TRUE(l);
	EXPECT_FALSE(m);
	EXPECT_EQ(reader.getBytesRemaining(), 0u);
	EXPECT_FALSE(reader.hasFailed());
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(MessageReader, stringsKeepOnlyPrintableAscii)
{
	ScopedThrowingErrorHandler errors;
	struct Case
	{
		std::string wire;
		std::string text;
	};
	// The kept range runs from space through tilde. The length still counts every byte, so the
	// filtered bytes are consumed and nothing remains.
	Case const cases[] = {
		{std::string("\x00\x00", 2), ""},
		{std::string("\x03\x00" "a\tb", 5), "ab"},
		// Both bytes of a UTF-8 letter go.
		{std::string("\x03\x00\xC3\xA9\x80", 5), ""},
		{std::string("\x03\x00\x7F\x7E\x20", 5), "~ "},
		{std::string("\x04\x00" "abc\n", 6), "abc"},
	};
	for (Case const & one : cases)
	{
		MessageReader reader("strings", one.wire.data(), one.wire.size());
		// Starts as "stale" to show that reading replaces the old text.
		std::string text = "stale";
		reader >> text;
		EXPECT_EQ(text, one.text);
		EXPECT_EQ(reader.getBytesRemaining(), 0u);
	}

	// The CRC comes from the filtered text.
	std::string const wire("\x04\x00" "abc\n", 6);
	MessageReader reader("crc", wire.data(), wire.size());
	CrcString name;
	reader >> name;
	EXPECT_EQ(name, CrcString("abc"));
	EXPECT_EQ(name.getCrc(), CrcString("abc").getCrc());
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(MessageWriter, longTextTravelsWithItsLengthModulo65536)
{
	BufferedMessageWriter writer;
	std::string const text(70000, 'x');
	writer << text;
	// 70000 mod 65536 = 4464, and only that many characters follow the length.
	ASSERT_EQ(writer.getSize(), 2u + 4464u);
	// The length is written low byte first.
	EXPECT_EQ(writer.getData()[0], 4464 & 0xFF);
	EXPECT_EQ(writer.getData()[1], 4464 >> 8);
}

TEST(MessageWriter, eachTypedWriteIsOneCallAndAnEmptyBufferHasNoData)
{
	CountingWriter counting;
	counting << static_cast<uint64>(1) << 2.0f << std::string("text") << CrcString("name") << true;
	// Five typed values produce five write calls.
	EXPECT_EQ(counting.calls, 5);

	BufferedMessageWriter empty;
	EXPECT_EQ(empty.getData(), nullptr);
	EXPECT_EQ(empty.getSize(), 0u);
	// Writing from a null source adds nothing.
	empty.write(nullptr, 4);
	EXPECT_EQ(empty.getSize(), 0u);
}

TEST(MessageReader, readingPastTheEndGivesZerosOneWarningAndAStickyFailure)
{
	ScopedThrowingErrorHandler errors;
	unsigned char const bytes[] = {1, 2, 3};
	MessageReader reader("ShortHandler", bytes, sizeof(bytes));
	int32 value = 99;
	reader >> value;
	// Four bytes are needed and three are left. The value becomes 0, and the warning reports the
	// length, offset and byte count.
	EXPECT_EQ(value, 0);
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("ShortHandler: read past end of message (dataLength=3 readOffset=0 byteCount=4)"), std::string::npos) << errors.warnings()[0];
	EXPECT_TRUE(reader.hasFailed());

	bool flag = true;
	std::string text = "stale";
	// The reader has already failed, so these reads give false and empty text with no further
	// warning, and no bytes remain.
	reader >> flag >> text;
	EXPECT_FALSE(flag);
	EXPECT_EQ(text, "");
	EXPECT_EQ(errors.warnings().size(), 1u);
	EXPECT_EQ(reader.getBytesRemaining(), 0u);
}

TEST(MessageReader, aStringLongerThanThePayloadReadsEmptyAndFails)
{
	ScopedThrowingErrorHandler errors;
	// The length claims 65535 bytes but only 3 follow.
	std::string const wire("\xFF\xFF" "abc", 5);
	MessageReader reader("LongString", wire.data(), wire.size());
	std::string text = "stale";
	reader >> text;
	EXPECT_EQ(text, "");
	EXPECT_TRUE(reader.hasFailed());
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("byteCount=65535"), std::string::npos) << errors.warnings()[0];
}

TEST(MessageReader, countsAreCheckedAgainstTheBytesLeftBeforeUse)
{
	ScopedThrowingErrorHandler errors;
	// Three entries of at least 4 bytes fit in 12 bytes; four do not.
	std::string const fits = WireBuilder().u16(3).raw(std::string(12, '\0')).bytes();
	MessageReader good("List", fits.data(), fits.size());
	// The argument is the least size of an entry. The count is accepted when count × size fits in
	// the bytes left: 3 × 4 = 12 ≤ 12.
	EXPECT_EQ(good.readCount16(4), 3);
	EXPECT_FALSE(good.hasFailed());

	std::string const tooMany = WireBuilder().u16(4).raw(std::string(12, '\0')).bytes();
	MessageReader bad("List", tooMany.data(), tooMany.size());
	// 4 × 4 = 16 exceeds 12, so the read returns 0, fails and consumes the rest.
	EXPECT_EQ(bad.readCount16(4), 0);
	EXPECT_TRUE(bad.hasFailed());
	EXPECT_EQ(bad.getBytesRemaining(), 0u);
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("List: count 4"), std::string::npos) << errors.warnings()[0];

	// A 32-bit count of four billion is refused without trying to make room for it.
	std::string const huge = WireBuilder().u32(0xFFFFFFFFu).u32(0).bytes();
	MessageReader hostile("Characters", huge.data(), huge.size());
	EXPECT_EQ(hostile.readCount32(1), 0u);
	EXPECT_TRUE(hostile.hasFailed());

	// An entry size of 0 is taken as 1, so the count is still bounded by the bytes left.
	std::string const zeroSized = WireBuilder().u16(2).u8(0).bytes();
	MessageReader zero("Zero", zeroSized.data(), zeroSized.size());
	// 2 × 1 = 2 exceeds the single byte left, so the read returns 0 and fails.
	EXPECT_EQ(zero.readCount16(0), 0);
	EXPECT_TRUE(zero.hasFailed());
}
}
