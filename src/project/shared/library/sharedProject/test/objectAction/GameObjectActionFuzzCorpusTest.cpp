// Writes the seeds of the action-list fuzz target into QM_WRITE_OBJECT_ACTION_LIST_CORPUS:
// lists of every kind's forms as the tests write them, in both encodings, and forms the
// readers refuse.
#include "GameObjectActionTestKit.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

using namespace GameObjectActionTestKit;

TEST(ObjectActionListFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_OBJECT_ACTION_LIST_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_OBJECT_ACTION_LIST_CORPUS not set";

	DataFileBuilder unknownKind;
	unknownKind.form("ZZZZ").chunk("0000").str("anything").end().end();
	DataFileBuilder cutShort;
	cutShort.form("ACOA").chunk("0001").i32(5).end().end();
	DataFileBuilder longName;
	longName.form("IGEO").chunk("0000").str(std::string(1500, 'x')).end().end();

	std::vector<std::pair<std::string, std::string>> seeds = GameObjectPrerequisiteTestKit::kindListSeeds("ACTL", makeKindCases());
	seeds.insert(seeds.end(), {
		{"elixir", list({multiplierForm("ASMO", 1.5f), multiplierForm("RSMO", 1.25f), multiplierForm("RAMO", 1.0f), multiplierForm("ALRC", -0.5f, "Reroll Chance")}).toIff()},
		{"unknown-version", list({multiplierForm("AAMO", 2.0f), cashForm(1, "vendor", "0000")}).toIff()},
		{"unknown-kind", list({emptyForm("RETA"), unknownKind, emptyForm("RLOO")}).toIff()},
		{"cut-short", list({cutShort}).toIff()},
		{"long-name", list({longName}).toIff()},
		{"empty", list({}).toIff()},
	});
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
