#include "DataFileTestHelpers.h"

#include "shared/core/Exception.h"
#include "shared/data/XmlDataFileReader.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>

using namespace DataFileTestHelpers;

namespace XmlDataFileReaderTestNamespace
{
	std::string document(std::string const & body)
	{
		return "<?xml version=\"1.0\"?>\n<form tag=\"ROOT\">" + body + "</form>\n";
	}

	class XmlDataFileReaderTest : public ::testing::Test
	{
	protected:
		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace XmlDataFileReaderTestNamespace;

TEST_F(XmlDataFileReaderTest, valueNamesIgnoreCaseAndTextsConvertLikeTheCLibrary)
{
	std::shared_ptr<DataFileReadInterface> const reader = open(document(
		"<!-- a comment --><FORM tag=\"TEST\"><Chunk tag=\"DATA\">"
		"<INT32 value=\" -12abc\"/><int8 value=\"300\"/><uint16 value=\"0x10\"/><Float value=\"2.5e3\"/>"
		"<int64 value=\"-9223372036854775808\"/><uint32 value=\"4294967295\"/><float value=\"1e300\"/>"
		"<string value=\"a&#x0A;b&amp;&#10;\" name=\"ignored\"/><string/><int32 other=\"1\"/>"
		"</Chunk></FORM>"));
	reader->enterForm(makeTag("TEST"));
	reader->enterChunk(makeTag("DATA"));
	EXPECT_EQ(reader->readInt32(), -12);
	EXPECT_EQ(reader->readInt8(), 44);
	EXPECT_EQ(reader->readUint16(), 0);
	EXPECT_EQ(reader->readFloat(), 2500.0f);
	EXPECT_EQ(reader->readInt64(), INT64_MIN);
	EXPECT_EQ(reader->readUint32(), 4294967295u);
	EXPECT_EQ(reader->readFloat(), HUGE_VALF);
	std::string text;
	reader->readString(text);
	EXPECT_EQ(text, "a\nb&\n");
	// Without a value the text is empty.
	std::shared_ptr<char[]> const empty = reader->readString();
	EXPECT_STREQ(empty.get(), "");
	EXPECT_EQ(reader->readInt32(), 0);
	EXPECT_TRUE(reader->isAtEndOfChunk());
	reader->exitChunk();
	EXPECT_TRUE(reader->isAtEndOfForm());
	reader->exitForm();
	EXPECT_TRUE(reader->isAtEndOfForm());
	reader->exitForm();
	EXPECT_EQ(reader->getCurrentTag(), TAG_NONE);
}

TEST_F(XmlDataFileReaderTest, optionalEntriesSkippingAndCurrentTag)
{
	std::shared_ptr<DataFileReadInterface> const reader = open(document(
		"<chunk tag=\"ABCD\"><int32 value=\"1\"/><int32 value=\"2\"/></chunk>"
		"<form tag=\"SKIP\"><chunk tag=\"DATA\"><int8 value=\"1\"/></chunk></form>"
		"<chunk tag=\"EMPT\"/>"
		"<form tag=\"LAST\"/>"));
	EXPECT_FALSE(reader->enterForm(makeTag("ABCD"), true));
	EXPECT_TRUE(reader->enterChunk(makeTag("ABCD"), true));
	// Inside a chunk the values have no tags.
	EXPECT_EQ(reader->getCurrentTag(), TAG_XXXX);
	EXPECT_EQ(reader->readInt32(), 1);
	EXPECT_NE(messageOf<FormatErrorException>([&] { reader->exitChunk(); }).find("Can not exit chunk without reading all internal data!"), std::string::npos);
	reader->exitChunkSkipping();
	EXPECT_EQ(reader->getCurrentTag(), makeTag("SKIP"));
	reader->skipCurrentBlock();
	EXPECT_EQ(reader->getCurrentTag(), makeTag("EMPT"));
	reader->enterChunk(makeTag("EMPT"));
	EXPECT_TRUE(reader->isAtEndOfChunk());
	reader->exitChunk();
	EXPECT_FALSE(reader->isAtEndOfForm());
	reader->enterForm(makeTag("LAST"));
	EXPECT_TRUE(reader->isAtEndOfForm());
	EXPECT_EQ(reader->getCurrentTag(), TAG_NONE);
	reader->exitForm();
	EXPECT_TRUE(reader->isAtEndOfForm());
}

TEST_F(XmlDataFileReaderTest, numbersConvertExactlyAsTheCLibraryDoes)
{
	// Plain decimals take a quicker path than the library; both must agree to the last bit,
	// at the edges of that path too (digit counts, 2^53, signs, missing digits, other text),
	// and halfway between two floats, where a double a little off would round the other way.
	char const * const floats[] = {"0", "-0", "0.1", "0.25", "-799.75", "123456.7", ".5", "5.", "-.5", "", "-", ".",
		"16777217.0", "-16777219.00", "33554434.000", "0.05662774480879307", "4.091347932815552", "0.0031263796845451",
		"-0.2554019242525101",
		"0.30000000000000004", "123456789012345", "9007199254740992", "9007199254740993", "9007199254740992.5",
		"1234567890123456789", "0.1234567890123456789", "1.0000000000000000000001", "0.0000000000000000000001",
		"1e-7", "2.5E3", " 1.5", "1.5x", "inf", "-nan", "3.4028234e38"};
	char const * const integers[] = {"0", "-0", "+5", "", "-", "00012", "12 ", " 12", "-12abc", "999999999999999999",
		"9999999999999999999", "-9223372036854775808", "-9223372036854775809", "18446744073709551615", "18446744073709551616"};
	std::string body = "<form tag=\"TEST\"><chunk tag=\"DATA\">";
	for (char const * const text : floats)
		body += std::string("<float value=\"") + text + "\"/>";
	for (char const * const text : integers)
		body += std::string("<int64 value=\"") + text + "\"/><uint64 value=\"" + text + "\"/>";
	std::shared_ptr<DataFileReadInterface> const reader = open(document(body + "</chunk></form>"));
	reader->enterForm(makeTag("TEST"));
	reader->enterChunk(makeTag("DATA"));
	for (char const * const text : floats)
	{
		SCOPED_TRACE(text);
		float const expected = static_cast<float>(strtod(text, nullptr));
		float const read = reader->readFloat();
		if (std::isnan(expected))
			EXPECT_TRUE(std::isnan(read));
		else
		{
			EXPECT_EQ(read, expected);
			EXPECT_EQ(std::signbit(read), std::signbit(expected));
		}
	}
	for (char const * const text : integers)
	{
		SCOPED_TRACE(text);
		EXPECT_EQ(reader->readInt64(), static_cast<int64>(strtoll(text, nullptr, 10)));
		EXPECT_EQ(reader->readUint64(), static_cast<uint64>(strtoull(text, nullptr, 10)));
	}
	EXPECT_TRUE(reader->isAtEndOfChunk());
}

TEST_F(XmlDataFileReaderTest, floatsBeyondTheLargestRoundAsTheCLibraryAndHexadecimalReadsZero)
{
	// The largest float is 0x1.fffffep127; halfway to the next power of two, 2^128 - 2^103,
	// and beyond round to infinity, anything less to the largest float. Texts in base 16 end
	// after their "0", as in base 10.
	struct Case
	{
		char const * text;
		float expected;
	};
	Case const cases[] = {
		{"3.40282347e+38", FLT_MAX},
		{"3.4028235e38", FLT_MAX},
		{"-3.4028235e38", -FLT_MAX},
		{"340282356779733623858607532500980858880", FLT_MAX},
		{"340282356779733661637539395458142568448", HUGE_VALF},
		{"-340282356779733661637539395458142568448", -HUGE_VALF},
		{"3.5e38", HUGE_VALF},
		{"1e39", HUGE_VALF},
		{"0x10", 0.0f},
		{"0x1p3", 0.0f},
		{" 0X1P3", 0.0f},
		{"+0x10", 0.0f},
		{"-0x10", -0.0f},
		{"0", 0.0f},
		{"16", 16.0f},
	};
	std::string body = "<form tag=\"TEST\"><chunk tag=\"DATA\">";
	for (Case const & testCase : cases)
		body += std::string("<float value=\"") + testCase.text + "\"/>";
	std::shared_ptr<DataFileReadInterface> const reader = open(document(body + "</chunk></form>"));
	reader->enterForm(makeTag("TEST"));
	reader->enterChunk(makeTag("DATA"));
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.text);
		float const read = reader->readFloat();
		EXPECT_EQ(read, testCase.expected);
		EXPECT_EQ(std::signbit(read), std::signbit(testCase.expected));
		// strtof, which rounds the decimal text only once, agrees.
		if (!strpbrk(testCase.text, "xX"))
		{
			EXPECT_EQ(read, strtof(testCase.text, nullptr));
		}
	}
}

TEST_F(XmlDataFileReaderTest, typeNamesIgnoreTheCaseOfLettersOnly)
{
	// Digits and other characters must match exactly, whatever case folding letters get.
	std::shared_ptr<DataFileReadInterface> const reader = open(document(
		"<form tag=\"TEST\"><chunk tag=\"DATA\"><UINT16 value=\"2\"/><sTrInG value=\"s\"/><uint\x11\x16 value=\"1\"/></chunk></form>"));
	reader->enterForm(makeTag("TEST"));
	reader->enterChunk(makeTag("DATA"));
	EXPECT_EQ(reader->readUint16(), 2);
	std::string text;
	reader->readString(text);
	EXPECT_EQ(text, "s");
	EXPECT_EQ(messageOf<FormatErrorException>([&] { reader->readUint16(); }),
		"XmlDataFileReaderNamespace::read[test/file.dat]<form tag=\"ROOT\"><form tag=\"TEST\"><chunk tag=\"DATA\">: Expected (Uint16) found (uint\x11\x16)");
	EXPECT_EQ(messageOf<FormatErrorException>([&] { reader->readInt16(); }),
		"XmlDataFileReaderNamespace::read[test/file.dat]<form tag=\"ROOT\"><form tag=\"TEST\"><chunk tag=\"DATA\">: Expected (Int16) found (uint\x11\x16)");
}

TEST_F(XmlDataFileReaderTest, misuseAndMalformedContentRaiseTheReadersMessages)
{
	std::string const file = document("<form tag=\"TEST\"><chunk tag=\"DATA\"><INT32 value=\"5\"/></chunk><chunk tag=\"NEXT\"/></form>");
	auto const intoData = [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterChunk(makeTag("DATA")); };
	struct Case
	{
		char const * what;
		std::function<void(DataFileReadInterface &)> action;
		char const * message;
	};
	Case const cases[] = {
		{"a value of the wrong type", [&](DataFileReadInterface & r) { intoData(r); r.readFloat(); },
			"XmlDataFileReaderNamespace::read[data/bad.xml]<form tag=\"ROOT\"><form tag=\"TEST\"><chunk tag=\"DATA\">: Expected (Float) found (INT32)"},
		{"a value past the end of its chunk", [&](DataFileReadInterface & r) { intoData(r); r.readInt32(); r.readInt32(); },
			"XmlDataFileReaderNamespace::read[data/bad.xml]<form tag=\"ROOT\"><form tag=\"TEST\"><chunk tag=\"DATA\">: Must have data!"},
		{"a value outside a chunk", [](DataFileReadInterface & r) { r.readInt32(); },
			"XmlDataFileReaderNamespace::read[data/bad.xml]<form tag=\"ROOT\">: Must be in chunk to read data!"},
		{"a wrong tag", [](DataFileReadInterface & r) { r.enterForm(makeTag("ABCD")); },
			"XmlDataFileReader::enterForm[data/bad.xml]<form tag=\"ROOT\">: Unexpected form tag. Got (TEST), expected (ABCD)"},
		{"a form that is a chunk", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.enterForm(makeTag("DATA")); },
			"XmlDataFileReader::enterForm[data/bad.xml]<form tag=\"ROOT\"><form tag=\"TEST\">: Current node is not a form."},
		{"a chunk that is a form", [](DataFileReadInterface & r) { r.enterChunk(makeTag("TEST")); },
			"XmlDataFileReader::enterChunk[data/bad.xml]<form tag=\"ROOT\">: Current node is not a chunk."},
		{"unread form data", [](DataFileReadInterface & r) { r.enterForm(makeTag("TEST")); r.exitForm(); },
			"XmlDataFileReader::exitForm[data/bad.xml]<form tag=\"ROOT\"><form tag=\"TEST\">: Can not exit form without reading all internal data!"},
		{"leaving a form from a chunk", [&](DataFileReadInterface & r) { intoData(r); r.exitForm(); },
			"XmlDataFileReader::exitForm[data/bad.xml]<form tag=\"ROOT\"><form tag=\"TEST\"><chunk tag=\"DATA\">: failed to exit the enclosed chunk!"},
		{"leaving a chunk never entered", [](DataFileReadInterface & r) { r.exitChunk(); },
			"XmlDataFileReader::exitChunk[data/bad.xml]<form tag=\"ROOT\">: Invalid state: m_currentChunk should not be 0!"},
		{"end of chunk outside one", [](DataFileReadInterface & r) { r.isAtEndOfChunk(); },
			"XmlDataFileReader::isAtEndOfChunk[data/bad.xml]<form tag=\"ROOT\">: not in a chunk"},
		{"end of form inside a chunk", [&](DataFileReadInterface & r) { intoData(r); r.isAtEndOfForm(); },
			"XmlDataFileReader::isAtEndOfForm[data/bad.xml]<form tag=\"ROOT\"><form tag=\"TEST\"><chunk tag=\"DATA\">: in a chunk"},
	};
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.what);
		std::shared_ptr<DataFileReadInterface> const reader = open(file, "data/bad.xml");
		EXPECT_EQ(messageOf<FormatErrorException>([&] { testCase.action(*reader); }), testCase.message);
	}
}

TEST_F(XmlDataFileReaderTest, unparsableTextIsAnIoErrorNamingTheFile)
{
	std::string deep = "<?xml version=\"1.0\"?>";
	for (int i = 0; i <= XmlDataFileReader::cms_maximumNesting; ++i)
		deep += "<form tag=\"DEEP\">";
	for (int i = 0; i <= XmlDataFileReader::cms_maximumNesting; ++i)
		deep += "</form>";
	struct Case
	{
		char const * what;
		std::string text;
		char const * message;
	};
	Case const cases[] = {
		{"truncated", "<?xml version=\"1.0\"?>\n<form tag=\"ROOT\"><form tag=\"TEST\"><chunk tag=\"DATA\"><int32 value=\"5\"/>",
			"XmlDataFileReader::XmlDataFileReader[ui/page.xml]: parse error: unexpected end of data"},
		{"misnested", document("<form tag=\"TEST\"><chunk tag=\"DATA\"></form></chunk>"),
			"XmlDataFileReader::XmlDataFileReader[ui/page.xml]: parse error: invalid closing tag name"},
		{"no root form", "<?xml version=\"1.0\"?><Form tag=\"ROOT\"/>",
			"XmlDataFileReader::XmlDataFileReader[ui/page.xml]: must have a root form!"},
		{"nested too deeply", deep,
			"XmlDataFileReader::XmlDataFileReader[ui/page.xml]: parse error: elements nested too deeply"},
	};
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.what);
		EXPECT_EQ(messageOf<IoErrorException>([&] { open(testCase.text, "ui/page.xml"); }), testCase.message);
	}
}

TEST_F(XmlDataFileReaderTest, nestingUpToTheLimitParses)
{
	// Markup that only looks like elements (in attribute values, comments, CDATA and a
	// DOCTYPE) does not count towards the limit, and real elements past it do.
	std::string text = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ELEMENT a (b)>]><!-- <a><a> --><?pi <a>?>";
	int const depth = XmlDataFileReader::cms_maximumNesting;
	for (int i = 0; i < depth; ++i)
		text += i == 0 ? "<form tag=\"ROOT\" note='<a><a>'>" : "<form tag=\"DEEP\"><![CDATA[<a>]]>";
	for (int i = 0; i < depth; ++i)
		text += "</form>";
	std::shared_ptr<DataFileReadInterface> const reader = open(text);
	for (int i = 1; i < depth; ++i)
		ASSERT_TRUE(reader->enterForm(makeTag("DEEP"), true));
	EXPECT_TRUE(reader->isAtEndOfForm());
}

TEST_F(XmlDataFileReaderTest, largeShallowFilesPassTheNestingCheck)
{
	// Files of more than a few hundred elements take memory from the guarded parse several
	// times; indented text, blanks up to the very end and quotes of both kinds read back.
	std::string body;
	for (int i = 0; i < 400; ++i)
		body += "\r\n        <chunk tag='DATA'>\r\n            <int32 name=\"n\" value='" + std::to_string(i) + "' />\r\n        </chunk>";
	std::string const text = document(body) + std::string(61, ' ');
	ASSERT_GT(text.size(), static_cast<size_t>(XmlDataFileReader::cms_maximumNesting) * 3);
	std::shared_ptr<DataFileReadInterface> const reader = open(text);
	for (int i = 0; i < 400; ++i)
	{
		reader->enterChunk(makeTag("DATA"));
		ASSERT_EQ(reader->readInt32(), i);
		reader->exitChunk();
	}
	EXPECT_TRUE(reader->isAtEndOfForm());
}

TEST_F(XmlDataFileReaderTest, theNestingLimitHoldsThroughEveryKindOfMarkup)
{
	// Each level opens one element among markup that only looks like more of them: in
	// attribute values, comments, CDATA, processing instructions and other declarations, and
	// in names that hold quote characters (rapidxml takes those as name characters, so a
	// measure that took them for the start of a value would lose count).
	struct Level
	{
		char const * what;
		char const * open;
		char const * close;
	};
	Level const levels[] = {
		{"plain elements", "<form tag=\"DEEP\">", "</form>"},
		{"'>' and '/' in values", "<a b='>' c=\"/>\" d='</a>'>", "</a>"},
		{"a quote in the element name", "<a\"b c='>'>", "</a\"b>"},
		{"quotes in attribute names", "<a b\"c='>' d'e=\"/>\">", "</a>"},
		{"comments", "<a><!-- <a> --><!---->", "<!-- </a> --></a>"},
		{"CDATA", "<a><![CDATA[<a><a>]]>", "<![CDATA[</a>]]></a>"},
		{"processing instructions", "<a><?pi <a> ?>", "</a>"},
		{"other declarations", "<a><!ELEMENT <a>", "</a>"},
		{"attributes at every level", "<a b='1' c='2' d='3' e='4' f='5' g='6'>", "</a>"},
	};
	std::string const prologue = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ELEMENT a (b)><!ENTITY e \"<a><a>\">]><!-- <a> -->";
	// Leaves first, so that the parse has taken memory more than once before the nesting starts.
	std::string leaves;
	for (int i = 0; i < 800; ++i)
		leaves += "<leaf/>";
	for (Level const & level : levels)
	{
		for (int const depth : {XmlDataFileReader::cms_maximumNesting, XmlDataFileReader::cms_maximumNesting + 1})
		{
			SCOPED_TRACE(std::string(level.what) + ", " + std::to_string(depth) + " deep");
			std::string text = prologue + "<form tag=\"ROOT\">" + leaves;
			for (int i = 1; i < depth; ++i)
				text += level.open;
			for (int i = 1; i < depth; ++i)
				text += level.close;
			text += "</form>";
			if (depth <= XmlDataFileReader::cms_maximumNesting)
				EXPECT_NO_THROW(open(text));
			else
				EXPECT_EQ(messageOf<IoErrorException>([&] { open(text, "ui/page.xml"); }), "XmlDataFileReader::XmlDataFileReader[ui/page.xml]: parse error: elements nested too deeply");
		}
	}
}

TEST_F(XmlDataFileReaderTest, filesNestedFarTooDeeplyAreRefusedWithoutRunningOutOfStack)
{
	// Unguarded, rapidxml would recurse once per element here, far past any thread's stack.
	std::string text = "<?xml version=\"1.0\"?><form tag=\"ROOT\">";
	for (int i = 0; i < 200000; ++i)
		text += "<a>";
	EXPECT_EQ(messageOf<IoErrorException>([&] { open(text, "ui/page.xml"); }), "XmlDataFileReader::XmlDataFileReader[ui/page.xml]: parse error: elements nested too deeply");
	// The same with every element closed is just as deep.
	for (int i = 0; i < 200000; ++i)
		text += "</a>";
	text += "</form>";
	EXPECT_EQ(messageOf<IoErrorException>([&] { open(text, "ui/page.xml"); }), "XmlDataFileReader::XmlDataFileReader[ui/page.xml]: parse error: elements nested too deeply");
}

TEST_F(XmlDataFileReaderTest, markupThatHidesElementsFromAnotherReaderCannotBypassTheLimit)
{
	// rapidxml reads "<?>" as the start of an instruction that runs to the next "?>", so the
	// "</x>" or "<y z>" inside belongs to it; a reader of its own that took "<?>" as a whole
	// instruction lost count there and let the parse recurse unguarded. The same beginnings
	// in front of a file of ordinary depth read as usual.
	for (char const * const start : {"<?xml version='1.0'?><?> </x> ?><form tag='ROOT'>", "<?xml version='1.0'?><?> <y z> ?><form tag='ROOT'>"})
	{
		SCOPED_TRACE(start);
		std::string text = start;
		for (int i = 0; i < 200000; ++i)
			text += "<form tag='DEEP'>";
		EXPECT_EQ(messageOf<IoErrorException>([&] { open(text, "ui/page.xml"); }), "XmlDataFileReader::XmlDataFileReader[ui/page.xml]: parse error: elements nested too deeply");

		std::shared_ptr<DataFileReadInterface> const reader = open(std::string(start) + "<form tag='TEST'><chunk tag='DATA'><int32 value='7'/></chunk></form></form>");
		reader->enterForm(makeTag("TEST"));
		reader->enterChunk(makeTag("DATA"));
		EXPECT_EQ(reader->readInt32(), 7);
	}
}

TEST_F(XmlDataFileReaderTest, memoryTakenAtTheDeepestLevelKeepsTheLimitExact)
{
	// The innermost element holds more attributes than a block of the parser's memory, so the
	// parse asks for memory at the limit itself, where the guard measures its stack.
	for (int const depth : {XmlDataFileReader::cms_maximumNesting, XmlDataFileReader::cms_maximumNesting + 1})
	{
		SCOPED_TRACE(depth);
		std::string text = "<?xml version=\"1.0\"?>";
		for (int i = 1; i < depth; ++i)
			text += "<form tag=\"DEEP\">";
		text += "<leaf";
		for (int i = 0; i < 3000; ++i)
			text += " a" + std::to_string(i) + "='x'";
		text += "/>";
		for (int i = 1; i < depth; ++i)
			text += "</form>";
		if (depth <= XmlDataFileReader::cms_maximumNesting)
			EXPECT_NO_THROW(open(text));
		else
			EXPECT_EQ(messageOf<IoErrorException>([&] { open(text, "ui/page.xml"); }), "XmlDataFileReader::XmlDataFileReader[ui/page.xml]: parse error: elements nested too deeply");
	}
}

TEST_F(XmlDataFileReaderTest, largeFilesNestedSomeLevelsDeepReadBack)
{
	// Deep enough for the nesting to be measured during the parse, with values at every level.
	int const depth = 60;
	std::string text = "<?xml version=\"1.0\"?>\r\n<form tag=\"ROOT\">";
	for (int level = 0; level < depth; ++level)
	{
		text += "\r\n" + std::string(static_cast<size_t>(level) * 4, ' ') + "<form tag='L" + std::to_string(100 + level) + "'><chunk tag=\"DATA\">";
		for (int i = 0; i < 20; ++i)
			text += "<int32 name='n' value=\"" + std::to_string(level * 100 + i) + "\" />";
		text += "</chunk>";
	}
	for (int level = 0; level < depth; ++level)
		text += "</form>  ";
	text += "</form>\r\n" + std::string(20, ' ');
	std::shared_ptr<DataFileReadInterface> const reader = open(text);
	for (int level = 0; level < depth; ++level)
	{
		ASSERT_TRUE(reader->enterForm(tagFromText(("L" + std::to_string(100 + level)).c_str()), true));
		reader->enterChunk(makeTag("DATA"));
		for (int i = 0; i < 20; ++i)
			ASSERT_EQ(reader->readInt32(), level * 100 + i);
		reader->exitChunk();
	}
	for (int level = 0; level < depth; ++level)
	{
		EXPECT_TRUE(reader->isAtEndOfForm());
		reader->exitForm();
	}
}

TEST_F(XmlDataFileReaderTest, aTagThatIsNotFourCharactersIsFatal)
{
	std::shared_ptr<DataFileReadInterface> const reader = open(document("<form tag=\"TOOLONG\"/>"));
	EXPECT_FATAL(reader->getCurrentTag(), "Invalid string passed to ConvertTagToString(TOOLONG).");
}

