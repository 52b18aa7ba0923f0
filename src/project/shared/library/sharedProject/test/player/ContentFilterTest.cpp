/*
 * Tests ContentFilter, which loads a word list from a one-column text file and checks and stars
 * player text against it. It also tests PlayerProperty's name normaliser and its validity rule.
 * The fixture's loadWords writes a list and reruns the install chain, so isClean and censor then
 * use only those words; each filter case loads its own list. The same case tables feed the fuzz
 * corpus writer, which joins a list and a text with a NUL.
 */
#include "shared/player/ContentFilter.h"
#include "shared/player/PlayerProperty.h"

#include "GameTableTestKit.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace GameTableTestKit;

namespace ContentFilterTestNamespace
{
	// Writes each word followed by "\n", so {"a", "b"} becomes "a\nb\n" and an empty list becomes
	// "".
	std::string joinLines(std::vector<std::string> const & words)
	{
		std::string text;
		for (std::string const & word : words)
			text += word + "\n";
		return text;
	}

	// clean is the expected isClean answer; censored is the text after censor has run on a copy.
	struct FilterCase
	{
		std::vector<std::string> words;
		std::string text;
		bool clean;
		std::string censored;
	};
	// In these cases letters match across spaces, digits, punctuation and non-ASCII bytes, and
	// only the matched letters become '*'. A "{...}" run is skipped whole, while a lone "}" is
	// skipped like punctuation. Matches do not overlap: "aaa" against "aa" stars only the first
	// two letters.
	std::vector<FilterCase> const cs_filterCases = {
		{{"bad"}, "BaD", false, "***"},
		{{"bad"}, "b a.d", false, "* *.*"},
		{{"bad"}, "b4a7d", false, "*4*7*"},
		{{"bad"}, "b{#ff0000}ad", false, "*{#ff0000}**"},
		{{"bad"}, "xbadx", false, "x***x"},
		{{"bad"}, "a good day", true, "a good day"},
		// Markup is never read.
		{{"bad"}, "{bad}", true, "{bad}"},
		{{"bad"}, "b}ad", false, "*}**"},
		// The list is compared with lower-cased letters.
		{{"Bad"}, "bad", true, "bad"},
		{{"Bad"}, "BAD", true, "BAD"},
		// "ab" comes first and stars what "ba" would have matched.
		{{"ba", "ab"}, "bab", false, "b**"},
		{{"aa"}, "aaaa", false, "****"},
		{{"aa"}, "aaa", false, "**a"},
		{{"bad"}, "b\xE9" "ad", false, "*\xE9**"},
		{{"bad", "zed"}, "bad zed bad", false, "*** *** ***"},
		{{}, "bad", true, "bad"},
		{{"bad"}, "", true, ""},
	};

	struct NameCase
	{
		std::string typed;
		std::string normalised;
	};
	// In these cases leading blanks, digits, symbols and non-ASCII bytes are dropped, the first
	// letter is upper-cased and the rest lower-cased. A hyphen survives only once, after at least
	// four letters: "ab-cd" loses it, and "abcd-EFG-h" keeps the first and drops the second.
	std::vector<NameCase> const cs_nameCases = {
		{"  jOHN smith", "Johnsmith"},
		{"ab-cd", "Abcd"},
		{"abcd-EFG-h", "Abcd-efgh"},
		{"abcd-", "Abcd-"},
		{"-abcd", "Abcd"},
		{"123", ""},
		{"", ""},
		{"a*b", "Ab"},
		{"*", ""},
		{"\xC3\xA9ric", "Ric"},
		{"ABCDEF", "Abcdef"},
		{"abcdefg--h", "Abcdefg-h"},
	};

	// The player-text fuzz target's input: the filter's table, a NUL, then the text.
	std::string makePlayerTextInput(std::vector<std::string> const & words, std::string const & text)
	{
		// std::string(1, '\0') is needed because adding a "\0" literal would add no character; the
		// NUL separates the table from the text.
		return joinLines(words) + std::string(1, '\0') + text;
	}

	class ContentFilterTest : public GameTableTest<&ContentFilter::install, true>
	{
	protected:
		// Replaces the file with this list and reruns the chain, so the checks that follow see
		// only these words.
		void loadWords(std::vector<std::string> const & words)
		{
			m_kit.writeFile(ContentFilter::cms_fileName, joinLines(words));
			runChain();
		}
	};
}

using namespace ContentFilterTestNamespace;

TEST_F(ContentFilterTest, lettersOutsideBracesAreCheckedAndOnlyTheirOccurrencesAreStarred)
{
	for (FilterCase const & check : cs_filterCases)
	{
		loadWords(check.words);
		EXPECT_EQ(ContentFilter::isClean(check.text), check.clean) << check.text;
		std::string censored = check.text;
		ContentFilter::censor(censored);
		EXPECT_EQ(censored, check.censored) << check.text;
	}
	// None of the word lists above draws a warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ContentFilterTest, theListIsEveryNonEmptyCellOfAOneColumnTableSortedWithDuplicates)
{
	// No file: no words and no report.
	m_kit.removeFile(ContentFilter::cms_fileName);
	runChain();
	EXPECT_TRUE(ContentFilter::getWords().empty());
	EXPECT_TRUE(ContentFilter::isClean("bad"));

	// Row 0 is a word; blank cells are left out.
	m_kit.writeFile(ContentFilter::cms_fileName, "zed\nbad\n  \nabc\nbad\nab\n");
	runChain();
	// The words come out sorted, "bad" is kept twice, and the blank "  " line is gone.
	EXPECT_EQ(ContentFilter::getWords(), (std::vector<std::string>{"ab", "abc", "bad", "bad", "zed"}));

	// A first row of two columns: nothing, and nothing of the last load either.
	m_kit.writeFile(ContentFilter::cms_fileName, "bad\tzed\nabc\tdef\n");
	runChain();
	EXPECT_TRUE(ContentFilter::getWords().empty());

	m_kit.writeFile(ContentFilter::cms_fileName, "bad\n");
	runChain();
	// Removing the file after a good load empties the list again.
	m_kit.removeFile(ContentFilter::cms_fileName);
	runChain();
	EXPECT_TRUE(ContentFilter::getWords().empty());
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ContentFilterTest, namesAreNormalisedByTheStateTable)
{
	for (NameCase const & check : cs_nameCases)
	{
		std::string name = check.typed;
		// normalizeName edits the string in place.
		PlayerProperty::normalizeName(name);
		EXPECT_EQ(name, check.normalised) << check.typed;
	}
}

TEST_F(ContentFilterTest, aValidNameIsACapitalThenLowerCaseLettersAndClean)
{
	// isValidName consults the loaded list, so "bad" is loaded before the cases run.
	loadWords({"bad"});
	struct Case
	{
		std::string name;
		bool valid;
	};
	// In these cases a valid name is 3 to 13 letters, a capital followed only by lower-case
	// letters, and holds no listed word once lowered. "Badger" fails on "bad", while "Bard"
	// passes.
	Case const cases[] = {
		{"Abc", true},
		{"Abcdefghijklm", true},
		{"Ab", false},
		{"Abcdefghijklmn", false},
		// The normaliser lets a hyphen through; the rule does not.
		{"Abcd-efgh", false},
		{"abc", false},
		{"AbC", false},
		{"Ab3", false},
		{"Ab\xE9", false},
		{"", false},
		{"Xbadx", false},
		{"Badger", false},
		{"Bard", true},
	};
	for (Case const & check : cases)
		EXPECT_EQ(PlayerProperty::isValidName(check.name), check.valid) << check.name;
}

// Writes the player-text fuzz target's seeds into QM_WRITE_PLAYER_TEXT_CORPUS.
TEST(PlayerTextFuzzCorpus, writeSeeds)
{
	// Skipped unless the variable names a directory.
	char const * const directory = getenv("QM_WRITE_PLAYER_TEXT_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_PLAYER_TEXT_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> seeds;
	for (FilterCase const & check : cs_filterCases)
		seeds.emplace_back("filter-" + std::to_string(seeds.size()), makePlayerTextInput(check.words, check.text));
	for (NameCase const & check : cs_nameCases)
		seeds.emplace_back("name-" + std::to_string(seeds.size()), makePlayerTextInput({"bad"}, check.typed));
	// A two-column table followed by text, so the fuzz target also starts from the rejected-table
	// path.
	seeds.emplace_back("two-columns", std::string("bad\tzed\n") + '\0' + "bad");
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
