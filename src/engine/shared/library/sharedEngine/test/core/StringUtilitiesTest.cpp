/*
 * Pins down the edge behaviour of the string helpers. Most tests loop over a table of literal
 * inputs and exact expected outputs, and echo the input on failure so the failing row is named.
 * The cases fix what happens with empty texts, separators and search strings, overlapping matches,
 * out-of-range counts and over-long address parts.
 */
#include "shared/core/StringUtilities.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

TEST(StringUtilities, compareAndParse)
{
	EXPECT_EQ(StringUtilities::compareNoCase("Client.cfg", "CLIENT.CFG"), 0);
	// compareNoCase returns exactly -1 or 1, not just any negative or positive value, and a prefix
	// sorts before the longer text.
	EXPECT_EQ(StringUtilities::compareNoCase("a", "B"), -1);
	EXPECT_EQ(StringUtilities::compareNoCase("b", "A"), 1);
	EXPECT_EQ(StringUtilities::compareNoCase("ab", "a"), 1);
	EXPECT_EQ(StringUtilities::compareNoCase(std::string("x"), std::string("X")), 0);

	// Parsing reads an optional sign and digits and stops at the first other character, so text
	// with no digits, or empty text, gives 0.
	EXPECT_EQ(StringUtilities::toInt("-12abc"), -12);
	EXPECT_EQ(StringUtilities::toInt("+7"), 7);
	EXPECT_EQ(StringUtilities::toInt("abc"), 0);
	EXPECT_EQ(StringUtilities::toInt(""), 0);
	EXPECT_FLOAT_EQ(StringUtilities::toFloat("3.25x"), 3.25f);
	EXPECT_FLOAT_EQ(StringUtilities::toFloat(".5"), 0.5f);
	EXPECT_FLOAT_EQ(StringUtilities::toFloat("-2.5"), -2.5f);
	// Exponents are not read: parsing stops at 'e', so "1e5" gives 1, not 100000.
	EXPECT_FLOAT_EQ(StringUtilities::toFloat("1e5"), 1.0f);
}

TEST(StringUtilities, trimmingAndSlicing)
{
	std::string text = " \t\r\nword \n";
	StringUtilities::trimLeft(text);
	EXPECT_EQ(text, "word \n");
	StringUtilities::trimRight(text);
	EXPECT_EQ(text, "word");
	// Vertical tab is not a trimmed character, so trim stops at it on both ends.
	text = "\v x \v";
	StringUtilities::trim(text);
	EXPECT_EQ(text, "\v x \v");

	text = "MiXeD";
	StringUtilities::toLower(text);
	EXPECT_EQ(text, "mixed");
	EXPECT_EQ(StringUtilities::left("abcdef", 2), "ab");
	EXPECT_EQ(StringUtilities::right("abcdef", 2), "ef");
	// A count larger than the text returns the whole text.
	EXPECT_EQ(StringUtilities::left("ab", 5), "ab");
	EXPECT_EQ(StringUtilities::right("ab", 5), "ab");

	EXPECT_TRUE(StringUtilities::contains("hello", "ell"));
	EXPECT_TRUE(StringUtilities::contains("hello", ""));
	// An empty needle is found in any non-empty text, but not in an empty one.
	EXPECT_FALSE(StringUtilities::contains("", ""));
	EXPECT_FALSE(StringUtilities::contains("hello", "x"));

	text = "a-b-c";
	StringUtilities::replaceCharacter(text, '-', '+');
	EXPECT_EQ(text, "a+b+c");
	StringUtilities::removeCharacters(text, "+c");
	EXPECT_EQ(text, "ab");

	// Each byte becomes two lowercase hex digits with its leading zero kept, so 0x0F gives "0f".
	EXPECT_EQ(StringUtilities::toHex(std::vector<uint8>{0x00, 0xAB, 0x0F}), "00ab0f");
}

TEST(StringUtilities, splitAndJoin)
{
	struct Case
	{
		char const * text;
		char const * separator;
		std::vector<std::string> pieces;
	};
	// Empty fields between or after separators are kept, but empty text gives no pieces. A
	// multi-character separator matches as a whole, and an empty one leaves the text in one piece.
	Case const cases[] =
	{
		{"a,,b", ",", {"a", "", "b"}},
		{"a|b|", "|", {"a", "b", ""}},
		{"", ",", {}},
		{"abc", ",", {"abc"}},
		{"a::b", "::", {"a", "b"}},
		{"abc", "", {"abc"}},
	};
	for (Case const & c : cases)
	{
		std::vector<std::string> pieces;
		StringUtilities::split(c.text, c.separator, pieces);
		EXPECT_EQ(pieces, c.pieces) << c.text << " at " << c.separator;
	}
	// split appends to the vector it is given and does not clear it first.
	std::vector<std::string> appended{"x"};
	StringUtilities::split("y z", " ", appended);
	EXPECT_EQ(appended, (std::vector<std::string>{"x", "y", "z"}));

	EXPECT_EQ(StringUtilities::join(std::vector<std::string>{"a", "b", "c"}, ", "), "a, b, c");
	EXPECT_EQ(StringUtilities::join(std::vector<std::string>{}, ","), "");
	EXPECT_EQ(StringUtilities::join(std::vector<CrcString>{CrcString("x"), CrcString("y")}, "|"), "x|y");
}

TEST(StringUtilities, replaceAll)
{
	struct Case
	{
		char const * text;
		char const * search;
		char const * replacement;
		char const * expected;
	};
	// Trace of "aaab" with "ab" → "b": it becomes "aab", then "ab", then "b". By contrast, "abb"
	// with the same-length "xa" stops at "xab".
	Case const cases[] =
	{
		{"line\\nbreak\\n", "\\n", "\n", "line\nbreak\n"},
		{"Hi %ACCOUNT_NAME%, %ACCOUNT_NAME%!", "%ACCOUNT_NAME%", "bob", "Hi bob, bob!"},
		{"Hi %CHARACTER_NAME%", "%CHARACTER_NAME%", "a much longer character name", "Hi a much longer character name"},
		// Occurrences formed by a shorter replacement and its neighbours are replaced too.
		{"aaab", "ab", "b", "b"},
		{"xxyy", "xy", "", ""},
		{"none", "zz", "q", "none"},
		{"abc", "", "q", "abc"},
		// A replacement that holds the search text ends after one pass.
		{"a", "a", "aa", "aa"},
		{"%NAME% and %NAME%", "%NAME%", "%NAME%%NAME%", "%NAME%%NAME% and %NAME%%NAME%"},
		{"abb", "ab", "xa", "xab"},
	};
	for (Case const & c : cases)
	{
		std::string text = c.text;
		StringUtilities::replaceAll(text, c.search, c.replacement);
		EXPECT_EQ(text, c.expected) << c.text << " / " << c.search << " / " << c.replacement;
	}
}

// Placeholders from a map: filled in one pass over the text, so a value is inserted as it is
// whatever it holds, and an empty key fills nothing.
TEST(StringUtilities, placeholdersFromAMapAreFilledInOnePass)
{
	std::map<CrcString, CrcString> const values{{CrcString("%PLAYER%"), CrcString("%PLAYER% of %GUILD%")}, {CrcString("%GUILD%"), CrcString("Owls")}, {CrcString(""), CrcString("empty")}};
	EXPECT_EQ(StringUtilities::fillPlaceholders("%PLAYER% joins %GUILD%, %GUILD%!", values), "%PLAYER% of %GUILD% joins Owls, Owls!");
	// A lone '%' and an unknown placeholder are left as they are.
	EXPECT_EQ(StringUtilities::fillPlaceholders("100% %MISSING% %", values), "100% %MISSING% %");
	EXPECT_EQ(StringUtilities::fillPlaceholders("%PLAYER%", {}), "%PLAYER%");
	// Where two placeholders start at one place, the first in the map's order counts.
	std::map<CrcString, CrcString> const overlapping{{CrcString("%A%"), CrcString("short")}, {CrcString("%A%B%"), CrcString("long")}};
	// The order of CrcString keys in the map is not assumed, so the expected result is chosen from
	// whichever key the map puts first.
	std::string const first = overlapping.begin()->second.getStdString();
	EXPECT_EQ(StringUtilities::fillPlaceholders("%A%B%", overlapping), first == "short" ? "shortB%" : "long");
}

TEST(StringUtilities, emailAddresses)
{
	struct Case
	{
		std::string address;
		bool valid;
	};
	// Dots may not start, end or repeat in either part, and hyphens may not start or end a label.
	// In the last two rows every part is within its own limit, yet 313 characters pass while 320
	// fail.
	Case const cases[] =
	{
		{"first.last+tag@mail.some-host.com", true},
		{"user@localhost", true},
		{"a_b-c@x.y", true},
		{".user@host.com", false},
		{"user.@host.com", false},
		{"us..er@host.com", false},
		{"a@b@host.com", false},
		{"user@host.com.", false},
		{"user@host..com", false},
		{"user@-host.com", false},
		{"user@host-.com", false},
		{"user@ho_st.com", false},
		{"us er@host.com", false},
		{"@host.com", false},
		{"user@", false},
		{"", false},
		{std::string(64, 'a') + "@host.com", true},
		{std::string(65, 'a') + "@host.com", false},
		{"user@" + std::string(63, 'b') + ".com", true},
		{"user@" + std::string(64, 'b') + ".com", false},
		{std::string(60, 'a') + "@" + std::string(63, 'b') + "." + std::string(63, 'c') + "." + std::string(63, 'd') + "." + std::string(60, 'e'), true},
		{std::string(64, 'a') + "@" + std::string(63, 'b') + "." + std::string(63, 'c') + "." + std::string(63, 'd') + "." + std::string(63, 'e'), false},
	};
	for (Case const & c : cases)
		EXPECT_EQ(StringUtilities::isValidEmailAddress(c.address), c.valid) << c.address;
}

TEST(StringUtilities, printableTextKeepsOnlyPrintableAsciiAndEscapesTheRest)
{
	EXPECT_EQ(StringUtilities::makePrintable("plain text ~!"), "plain text ~!");
	// The explicit length keeps the embedded NUL in the string, and it comes out as \x00.
	EXPECT_EQ(StringUtilities::makePrintable(std::string("a\0b", 3)), "a\\x00b");
	// Escape, DEL, bytes above 0x7E and newline become \x with two lowercase hex digits, and the
	// backslash itself becomes \x5c.
	EXPECT_EQ(StringUtilities::makePrintable("\x1b[2J\\\x7f\xff\n"), "\\x1b[2J\\x5c\\x7f\\xff\\x0a");
}
