/*
 * Tests the binary IFF and IFF2 readers against hand-built bytes and DataFileBuilder layouts. In
 * the IFF layout a block is its type, its tag, then a little-endian length and the content. In the
 * IFF2 layout the file starts with IFF2, and each block gives its length word before its tag.
 * formatError runs an action and returns the FormatErrorException text, so tests compare exact
 * messages naming the reader, method, file and path of entered blocks. Most cases run against both
 * layouts to show that they behave alike.
 */
#include "DataFileTestHelpers.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace DataFileTestHelpers;

namespace IffDataFileReaderTestNamespace
{
	std::string le32(uint32 const value)
	{
		return WireBuilder().u32(value).bytes();
	}

	// The length counts only the content, not the 12-byte header; for example, iffBlock("CHUN",
	// "DATA", le32(5)) is 16 bytes.
	std::string iffBlock(char const * type, char const * tag, std::string const & content)
	{
		return std::string(type) + tag + le32(static_cast<uint32>(content.size())) + content;
	}

	std::string formatError(std::shared_ptr<DataFileReadInterface> const & reader, std::function<void(DataFileReadInterface &)> const & action)
	{
		// Returns "<no exception>" when the action throws no FormatErrorException.
		return messageOf<FormatErrorException>([&] { action(*reader); });
	}

	class IffDataFileReaderTest : public ::testing::Test
	{
	protected:
		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace IffDataFileReaderTestNamespace;

TEST_F(IffDataFileReaderTest, valuesAreLittleEndianIntegersBigEndianFloatsAndTerminatedStrings)
{
	// 23 bytes in all: a big-endian float, a little-endian int32, int16 and uint64, "hi" with its
	// terminator, an empty string made of a lone terminator, and a single "x" byte for the final
	// bool.
	std::string const content = std::string("\x3f\x80\x00\x00", 4) + std::string("\x01\x00\x00\x00", 4) + std::string("\xfe\xff", 2)
		+ std::string("\x88\x77\x66\x55\x44\x33\x22\x11", 8) + std::string("hi\0", 3) + std::string("\0", 1) + "x";
	for (bool const iff2 : {false, true})
	{
		// The IFF2 form length covers the 8-byte chunk header plus the content, with the top byte
		// of the length word set as in the other IFF2 files here.
		std::string const bytes = iff2
			? std::string("IFF2") + le32(static_cast<uint32>(content.size() + 8) | 0x46000000u) + "TEST" + le32(static_cast<uint32>(content.size())) + "DATA" + content
			: iffBlock("FORM", "TEST", iffBlock("CHUN", "DATA", content));
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes, "values.iff");
		reader->enterForm(makeTag("TEST"));
		reader->enterChunk(makeTag("DATA"));
		EXPECT_EQ(reader->readFloat(), 1.0f);
		EXPECT_EQ(reader->readInt32(), 1);
		EXPECT_EQ(reader->readInt16(), -2);
		EXPECT_EQ(reader->readUint64(), 0x1122334455667788ull);
		CrcString name;
		reader->readString(name);
		EXPECT_EQ(name, CrcString("hi"));
		std::shared_ptr<char[]> const empty = reader->readString();
		EXPECT_STREQ(empty.get(), "");
		EXPECT_FALSE(reader->isAtEndOfChunk());
		// Only "x" remains, so the two-byte read fails and reports both counts. The position stays
		// on that byte, which the readBool below reads as true.
		EXPECT_EQ(formatError(reader, [](DataFileReadInterface & r) { r.readInt16(); }),
			std::string(iff2 ? "Iff2" : "Iff") + "DataFileReaderNamespace::read[values.iff]<form tag=\"TEST\"><chunk tag=\"DATA\">: attempted to read (2) bytes, but found only (1)");
		EXPECT_TRUE(reader->readBool());
		EXPECT_TRUE(reader->isAtEndOfChunk());
		reader->exitChunk();
		EXPECT_TRUE(reader->isAtEndOfForm());
		// Inside a form with nothing left, no tag is current.
		EXPECT_EQ(reader->getCurrentTag(), TAG_NONE);
		reader->exitForm();
		// At the outermost level after the last block no header can be read.
		EXPECT_EQ(reader->getCurrentTag(), TAG_XXXX);
	}
}

TEST_F(IffDataFileReaderTest, floatsReadInARowAreTheFloatsReadOneByOneAndAShortRunReadsNone)
{
	// Three floats in 12 bytes, then one more float in 4 bytes.
	std::string const content = std::string("\x3f\x80\x00\x00\xc0\x00\x00\x00\x3e\x80\x00\x00", 12) + std::string("\x41\x20\x00\x00", 4);
	std::shared_ptr<DataFileReadInterface> const reader = open(iffBlock("FORM", "TEST", iffBlock("CHUN", "DATA", content)), "floats.iff");
	reader->enterForm(makeTag("TEST"));
	reader->enterChunk(makeTag("DATA"));
	float values[3] = {};
	reader->readFloats(values, 3);
	EXPECT_EQ(values[0], 1.0f);
	EXPECT_EQ(values[1], -2.0f);
	EXPECT_EQ(values[2], 0.25f);
	// A count of zero reads nothing and leaves the position where it is.
	reader->readFloats(values, 0);
	// Two floats need 8 bytes but only 4 remain. The failure leaves the position unchanged, so the
	// single float that follows still reads as 10.
	EXPECT_EQ(formatError(reader, [&values](DataFileReadInterface & r) { r.readFloats(values, 2); }),
		"IffDataFileReaderNamespace::read[floats.iff]<form tag=\"TEST\"><chunk tag=\"DATA\">: attempted to read (8) bytes, but found only (4)");
	EXPECT_EQ(reader->readFloat(), 10.0f);
	EXPECT_TRUE(reader->isAtEndOfChunk());
}

TEST_F(IffDataFileReaderTest, iff2ChunkHeadersMayCarryAnyTopByte)
{
	// The form length of 20 covers the ZERO chunk (length word, tag and 4-byte value) plus the
	// CHAR chunk's length word and tag. CHAR's length word has 0x43 in its top byte, yet it is
	// still read as an empty chunk.
	std::string const bytes = std::string("IFF2") + le32(0x46000000u | 20u) + "TEST" + le32(4u) + "ZERO" + le32(7u) + le32(0x43000000u | 0u) + "CHAR";
	std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
	reader->enterForm(makeTag("TEST"));
	reader->enterChunk(makeTag("ZERO"));
	EXPECT_EQ(reader->readInt32(), 7);
	reader->exitChunk();
	EXPECT_EQ(reader->getCurrentTag(), makeTag("CHAR"));
	reader->enterChunk(makeTag("CHAR"));
	EXPECT_TRUE(reader->isAtEndOfChunk());
	reader->exitChunk();
	reader->exitForm();
}

TEST_F(IffDataFileReaderTest, optionalEntriesAndSkipping)
{
	DataFileBuilder tree;
	tree.form("OUTR")
		.form("0000").chunk("INFO").i32(1).i32(2).i32(3).i32(4).end().end()
		.chunk("NAME").end()
		.form("LAST").chunk("DATA").i8(1).end().end()
	.end();
	for (std::string const & bytes : {tree.toIff(), tree.toIff2()})
	{
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
		reader->enterForm(makeTag("OUTR"));
		// With the optional flag, a mismatched tag returns false and leaves the reader on the 0000
		// form, where an optional chunk enter also returns false.
		EXPECT_FALSE(reader->enterForm(makeTag("0001"), true));
		EXPECT_EQ(reader->getCurrentTag(), makeTag("0000"));
		EXPECT_FALSE(reader->enterChunk(makeTag("0000"), true));
		EXPECT_TRUE(reader->enterForm(makeTag("0000"), true));
		reader->enterChunk(makeTag("INFO"));
		// Inside a chunk there is no block header, so the current tag is TAG_NONE.
		EXPECT_EQ(reader->getCurrentTag(), TAG_NONE);
		reader->readInt32();
		reader->readInt32();
		reader->readInt32();
		// One int32 is still unread. The message carries DataFileReader instead of the layout's
		// reader name, so it is matched as a substring.
		EXPECT_NE(formatError(reader, [](DataFileReadInterface & r) { r.exitChunk(); }).find("DataFileReader::exitChunk[test/file.dat]<form tag=\"OUTR\"><form tag=\"0000\"><chunk tag=\"INFO\">: Can't exit chunk before reading data"), std::string::npos);
		// exitChunkSkipping leaves the chunk even though the fourth value is unread.
		reader->exitChunkSkipping();
		reader->exitForm();

		// An empty chunk is at its end at once.
		reader->enterChunk(makeTag("NAME"));
		EXPECT_TRUE(reader->isAtEndOfChunk());
		reader->exitChunk();

		// Skips the LAST form without entering it, which leaves OUTR with nothing more to read.
		reader->skipCurrentBlock();
		EXPECT_TRUE(reader->isAtEndOfForm());
		// At the end of a form, an optional enter returns false instead of failing.
		EXPECT_FALSE(reader->enterForm(makeTag("LAST"), true));
		reader->exitForm();
	}
}

TEST_F(IffDataFileReaderTest, misuseAndMismatchesRaiseTheReadersMessages)
{
	DataFileBuilder tree;
	tree.form("TEST").chunk("INFO").i32(1).end().end();
	struct Case
	{
		char const * what;
		std::function<void(DataFileReadInterface &)> action;
		char const * message;
	};
	// Messages omit the reader name, which the loop prefixes; the value case starts at
	// "Namespace", so it reads IffDataFileReaderNamespace::read or
	// Iff2DataFileReaderNamespace::read. A chunk tag mismatch prints both tags in hexadecimal,
	// while a form mismatch prints them as characters. Skipping at the outermost level fails
	// inside isAtEndOfForm.
	Case const cases[] = {
		{"chunk tags are shown in hexadecimal", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("DATA")); },
			"::enterChunk[bad.iff]<form tag=\"TEST\">: expecting tag (41544144), read tag (4f464e49)"},
		{"form tags as characters", [](DataFileReadInterface & r) { r.enterForm(makeTag("ABCD")); },
			"::enterForm[bad.iff]: expecting tag (ABCD), read tag (TEST)"},
		{"a chunk is not a form", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterForm(makeTag("INFO")); },
			"::enterForm[bad.iff]<form tag=\"TEST\">: Attempt to enter a form when not on a form."},
		{"a form is not a chunk", [](DataFileReadInterface & r) { r.enterChunk(makeTag("TEST")); },
			"::enterChunk[bad.iff]: Attempt to enter a chunk when not on a chunk."},
		{"nothing inside a chunk", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("INFO")); r.enterForm(makeTag("INFO"), true); },
			"::enterForm[bad.iff]<form tag=\"TEST\"><chunk tag=\"INFO\">: can't enter a form inside a chunk."},
		{"an exhausted form", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("INFO")); r.readInt32(); r.exitChunk(); r.enterChunk(makeTag("INFO")); },
			"::enterChunk[bad.iff]<form tag=\"TEST\">: no data left in current form."},
		{"exit before entering", [](DataFileReadInterface & r) { r.exitForm(); },
			"::exitForm[bad.iff]: Can't exit form without having entered."},
		{"exit of the other kind", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.exitChunk(); },
			"::exitChunk[bad.iff]<form tag=\"TEST\">: Not currently in a chunk."},
		{"unread form data", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.exitForm(); },
			"::exitForm[bad.iff]<form tag=\"TEST\">: Can't exit form before reading data"},
		{"end of chunk outside a chunk", [](DataFileReadInterface & r) { r.isAtEndOfChunk(); },
			"::isAtEndOfChunk[bad.iff]: Not currently in a chunk."},
		{"skipping at the outermost level", [](DataFileReadInterface & r) { r.skipCurrentBlock(); },
			"::isAtEndOfForm[bad.iff]: Not currently in a form."},
		{"a value past the end of its chunk", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("INFO")); r.readInt32(); r.readInt8(); },
			"Namespace::read[bad.iff]<form tag=\"TEST\"><chunk tag=\"INFO\">: attempted to read (1) bytes, but found only (0)"},
		{"a string past the end of its chunk", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("INFO")); r.readInt32(); std::string text; r.readString(text); },
			"::readString[bad.iff]<form tag=\"TEST\"><chunk tag=\"INFO\">: not enough data available to read."},
	};
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.what);
		for (bool const iff2 : {false, true})
		{
			// Each layout gets a fresh reader, because most actions leave the reader partway
			// through the file when they throw.
			std::shared_ptr<DataFileReadInterface> const reader = open(iff2 ? tree.toIff2() : tree.toIff(), "bad.iff");
			std::string const prefix = iff2 ? "Iff2DataFileReader" : "IffDataFileReader";
			EXPECT_EQ(formatError(reader, testCase.action), prefix + testCase.message);
		}
	}
}

TEST_F(IffDataFileReaderTest, failedEntersLeaveThePositionForAnotherTry)
{
	DataFileBuilder tree;
	tree.form("TEST").form("0000").end().end();
	std::shared_ptr<DataFileReadInterface> const reader = open(tree.toIff());
	reader->enterForm(makeTag("TEST"));
	// Both failed enters throw, yet the path stays at TEST and the next matching enter still
	// succeeds.
	EXPECT_THROW(reader->enterForm(makeTag("0001")), FormatErrorException);
	EXPECT_THROW(reader->enterChunk(makeTag("0000")), FormatErrorException);
	EXPECT_EQ(reader->getCurrentPath(), "<form tag=\"TEST\">");
	EXPECT_TRUE(reader->enterForm(makeTag("0000")));
}

TEST_F(IffDataFileReaderTest, malformedFilesRaiseFormatErrorsNamingTheFile)
{
	// 16 bytes: a 12-byte header plus a 4-byte value.
	std::string const chunk = iffBlock("CHUN", "DATA", le32(5));
	// The chunk claims 1000 bytes while only its 4-byte value follows the header.
	std::string const oversizedChunk = std::string("CHUN") + "DATA" + le32(1000) + le32(5);
	// The form length of 12 is the chunk's length word, tag and value, so after the chunk header
	// only 4 of the 100 claimed bytes remain.
	std::string const iff2Oversized = std::string("IFF2") + le32(0x46000000u | 12u) + "TEST" + le32(100u) + "DATA" + le32(5);
	struct Case
	{
		char const * what;
		std::string bytes;
		std::function<void(DataFileReadInterface &)> action;
		char const * message;
	};
	// For the oversized form, the 16-byte chunk is all that follows the 12-byte form header, so 16
	// remain against the 4294967280 claimed. Cutting the 28-byte file to 20 bytes leaves 8 after
	// the form header against the 16 claimed. The unknown block type is reported when the next
	// header is read, which getCurrentTag triggers.
	Case const cases[] = {
		{"a chunk longer than its form", iffBlock("FORM", "TEST", oversizedChunk), [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("DATA")); },
			"IffDataFileReader::enterChunk[broken.iff]<form tag=\"TEST\">: block (DATA) claims (1000) bytes, but only (4) remain"},
		{"a form longer than the file", std::string("FORM") + "TEST" + le32(0xfffffff0u) + chunk, [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); },
			"IffDataFileReader::enterForm[broken.iff]: block (TEST) claims (4294967280) bytes, but only (16) remain"},
		{"an IFF2 chunk longer than its form", iff2Oversized, [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("DATA")); },
			"Iff2DataFileReader::enterChunk[broken.iff]<form tag=\"TEST\">: block (DATA) claims (100) bytes, but only (4) remain"},
		{"an unknown block type", iffBlock("FORM", "TEST", iffBlock("BLOB", "DATA", "")), [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.getCurrentTag(); },
			"IffDataFileReader::readNextHeader[broken.iff]<form tag=\"TEST\">: Unknown block type (424f4c42)"},
		{"a wrong tag", iffBlock("FORM", "TEST", chunk), [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("INFO")); },
			"IffDataFileReader::enterChunk[broken.iff]<form tag=\"TEST\">: expecting tag (4f464e49), read tag (41544144)"},
		{"a header cut short", iffBlock("FORM", "TEST", chunk).substr(0, 20), [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); },
			"IffDataFileReader::enterForm[broken.iff]: block (TEST) claims (16) bytes, but only (8) remain"},
		{"a string without its terminator", iffBlock("FORM", "TEST", iffBlock("CHUN", "NAME", "abc")), [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("NAME")); r.readString(); },
			"IffDataFileReader::readString[broken.iff]<form tag=\"TEST\"><chunk tag=\"NAME\">: not enough data available to read."},
	};
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.what);
		std::shared_ptr<DataFileReadInterface> const reader = open(testCase.bytes, "broken.iff");
		// Messages are compared whole, reader name included, because each of these cases uses a
		// single layout.
		EXPECT_EQ(formatError(reader, testCase.action), testCase.message);
	}
}
