/*
 * Builds seed inputs for the statistic files' fuzz target and writes them to the directory an
 * environment variable names, skipping the test when it is unset. Beside well-formed records,
 * derivations, formulas and baselines in several encodings, it adds edge inputs: a formula nested
 * 66 deep, a text with an unfinished operation, and baseline blocks with a modifier too few, one
 * too many, or cut at 30 bytes. FuzzSeeds::write returns false on failure and fills in the path it
 * could not write.
 */
#include "StatisticTestKit.h"

#include "testSupport/FuzzSeeds.h"
#include "testSupport/StatisticBaselines.h"

#include <cstdlib>

using namespace StatisticTestKit;

// Writes the seed corpus of the statistic files' fuzz target into QM_WRITE_STATISTIC_CORPUS:
// each input is the kind's byte (0 a record, 1 a derivation, 2 a formula file, 3 a formula's
// text, 4 a baseline block) and the tests' bytes of that kind.
TEST(StatisticFilesFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_STATISTIC_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_STATISTIC_CORPUS not set";

	DataFileBuilder record;
	addStatistics(record, {{"health", 100}, {"strength", 5}, {"dodgeChance", 0.25f}});
	DataFileBuilder const derivation = derivationFile({{"health", 10}}, {{"dodgeChance", 0.5f}, {"damage", 1}}, {{"mana", 3}});
	DataFileBuilder formula;
	formula.form("SFML").form("0000").form("SUBX").form("ADDX").form("MULX");
	formula.chunk("STAT").str("strength", "statistic").end().chunk("CNST").f32(2.0f, "value").end();
	formula.end().chunk("LEVL").end().end().chunk("CNST").f32(-1.5f, "value").end().end().end().end();
	DataFileBuilder deep;
	deep.form("SFML").form("0000");
	// Sixty-six nested multiplications are two past the 64-level limit the formula tests check for
	// StatisticFormula::cms_maximumDepth, so this seed reaches the refusal; each pass of the
	// second loop closes one "MULX" after its constant.
	for (int i = 0; i < 66; ++i)
		deep.form("MULX");
	deep.chunk("LEVL").end();
	for (int i = 0; i < 66; ++i)
		deep.chunk("CNST").f32(1.0f).end().end();
	deep.end().end();

	StatisticBaselines baselines;
	baselines.includeBuilds = true;
	// A build with an empty name and zeros is among them.
	baselines.builds = {{"One", 1, 2, 3}, {"Two", 4, 5, 6}, {"", 0, 0, 0}, {"Four", 7, 8, 9}};
	StatisticBaselines shorter = baselines;
	shorter.modifiers.pop_back();
	StatisticBaselines longer = baselines;
	longer.modifiers.push_back(13.0f);

	// A char plus a std::string gives a string that starts with the kind's byte; the text seeds
	// put "\3" inside the literal instead.
	std::vector<std::pair<std::string, std::string>> const seeds = {
		{"record", '\0' + record.toIff()},
		{"record-xml", '\0' + record.toXml()},
		{"derivation", '\1' + derivation.toIff()},
		{"derivation-iff2", '\1' + derivation.toIff2()},
		{"formula", '\2' + formula.toIff()},
		{"formula-xml", '\2' + formula.toXml()},
		{"formula-deep", '\2' + deep.toIff()},
		{"text", "\3((strength*-2)+(level-0.125))"},
		{"text-unbalanced", "\3((healthRegeneration*2)+"},
		{"baselines", '\4' + baselines.bytes()},
		{"baselines-eleven", '\4' + shorter.bytes()},
		{"baselines-thirteen", '\4' + longer.bytes()},
		{"baselines-cut", '\4' + baselines.bytes().substr(0, 30)},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
