// Writes the seeds of the prerequisite-list fuzz target into
// QM_WRITE_OBJECT_PREREQUISITE_LIST_CORPUS: lists of every kind's forms as the tests write
// them, in both encodings, and forms the readers refuse.
#include "GameObjectPrerequisiteTestKit.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

using namespace GameObjectPrerequisiteTestKit;

namespace GameObjectPrerequisiteFuzzCorpusTestNamespace
{
	// FORM "PRQL" holding the forms.
	DataFileBuilder list(std::vector<DataFileBuilder> const & forms)
	{
		return listForm("PRQL", forms);
	}

	// "OEWR" whose target specification holds an "OEWR" of the oldest layout and a level.
	DataFileBuilder nestedRange()
	{
		DataFileBuilder tree;
		tree.form("OEWR").form("0000").form("TGST").form("0002").chunk("DATA").u32(3).f32(2.0f).i32(2).i32(1).i8(1).end();
		tree.form("PRQL");
		tree.form("OEWR").form("0000").form("TGST").form("0000").chunk("DATA").u32(1).i32(2).f32(9.0f).str("object/wolf.obt").end().end().end().end().end();
		tree.form("LEVP").form("0000").chunk("DATA").i32(3).str("GreaterEqual").end().end().end();
		tree.end();
		tree.end().end().end().end();
		return tree;
	}
}

using namespace GameObjectPrerequisiteFuzzCorpusTestNamespace;

TEST(ObjectPrerequisiteListFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_OBJECT_PREREQUISITE_LIST_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_OBJECT_PREREQUISITE_LIST_CORPUS not set";

	DataFileBuilder unknownVersion;
	unknownVersion.form("KPVP").form("0001").chunk("DATA").i32(1).str("less").end().end().end();
	DataFileBuilder unknownKind;
	unknownKind.form("ZZZZ").chunk("0000").str("anything").end().end();
	DataFileBuilder cutShort;
	cutShort.form("DPVP").form("0000").chunk("DATA").i32(5).end().end().end();

	std::vector<std::pair<std::string, std::string>> seeds = kindListSeeds("PRQL", makeKindCases());
	seeds.insert(seeds.end(), {
		{"nested-range", list({nestedRange(), comparisonChunk("UPLO", "notEqual", -1)}).toIff()},
		{"unknown-version", list({comparisonForm("LEVP", 1, "less"), unknownVersion}).toIff()},
		{"unknown-word", list({comparisonChunk("UGOP", "lessEq", 1)}).toIff()},
		{"unknown-kind", list({unknownKind, emptyForm("EFEO")}).toIff()},
		{"cut-short", list({cutShort}).toIff()},
		{"empty", list({}).toIff()},
	});
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
