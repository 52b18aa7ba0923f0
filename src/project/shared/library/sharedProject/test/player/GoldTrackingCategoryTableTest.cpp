/*
 * Checks the gold tracking category table by writing its file by hand in each of the three
 * encodings and running the plain initialize chain to load it. Each test then compares the table's
 * editable categories and its eleven server slots with the expected names. makeCategories builds
 * the file: a GTCT form around a version form, which holds an EDTR chunk of editable names and
 * then a SERV chunk of server names. makeServerNames fills the SERV chunk. Further tests cover a
 * short SERV list, an unknown version and a missing file, and a last test writes fuzz seeds only
 * when an environment variable names a directory.
 */
#include "shared/player/GoldTrackingCategoryTable.h"

#include "GameTableTestKit.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <utility>

using namespace GameTableTestKit;

namespace GoldTrackingCategoryTableTestNamespace
{
	DataFileBuilder makeCategories(std::vector<std::string> const & editable, std::vector<std::string> const & server, std::string const & version = "0003")
	{
		// Each end() closes the innermost open level. The last line closes SERV, then the version
		// form, then GTCT. The default version "0003" is the one these tests load without error.
		DataFileBuilder tree;
		tree.form("GTCT").form(version).chunk("EDTR");
		for (std::string const & name : editable)
			tree.str(name);
		tree.end().chunk("SERV");
		for (std::string const & name : server)
			tree.str(name);
		tree.end().end().end();
		return tree;
	}

	// Names are the prefix plus the index, so a count of 3 gives serv_0, serv_1 and serv_2. The
	// tests use counts of 10, 11 and 12 to fall below, match and pass the eleven slots.
	std::vector<std::string> makeServerNames(int const count, std::string const & prefix = "serv_")
	{
		std::vector<std::string> names;
		for (int i = 0; i < count; ++i)
			names.push_back(prefix + std::to_string(i));
		return names;
	}

	std::vector<std::string> serverCategories()
	{
		// The slots are copied into a CrcString vector so that texts() can turn them into plain
		// strings for EXPECT_EQ.
		GoldTrackingCategoryTable::ServerCategories const & slots = GoldTrackingCategoryTable::getServerCategories();
		return texts(std::vector<CrcString>(slots.begin(), slots.end()));
	}

	// false makes runChain run InitializeChain, not the project chain's entry 0.
	typedef GameTableTest<&GoldTrackingCategoryTable::install, false> GoldTrackingCategoryTableTest;
}

using namespace GoldTrackingCategoryTableTestNamespace;

TEST_F(GoldTrackingCategoryTableTest, readsTheEditableNamesSortedByTextAndElevenServerSlots)
{
	struct Case
	{
		char const * what;
		std::vector<std::string> editable;
		std::vector<std::string> server;
		std::vector<std::string> categories;
		std::vector<std::string> slots;
	};
	// Sorting is by byte text, so the capital Zed comes before ab, and ab comes before abc. The
	// repeated loot is kept twice. With twelve server names, only y0 to y10 fill the slots.
	Case const cases[] = {
		{"sorted by text, repeats kept", {"loot", "abc", "Zed", "ab", "loot"}, makeServerNames(11), {"Zed", "ab", "abc", "loot", "loot"}, makeServerNames(11)},
		{"no editable names", {}, makeServerNames(11, "x"), {}, makeServerNames(11, "x")},
		{"a twelfth name is not read", {"a"}, makeServerNames(12, "y"), {"a"}, makeServerNames(11, "y")},
	};
	// The counter subscribes before any load. Each of the nine loads (three cases times three
	// encodings) must fire exactly one changed event.
	ChangeCounter counter(GoldTrackingCategoryTable::getLocalEventContext());
	int loads = 0;
	for (Case const & check : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			load(GoldTrackingCategoryTable::cms_fileName, makeCategories(check.editable, check.server), encoding);
			++loads;
			EXPECT_EQ(texts(GoldTrackingCategoryTable::getCategories()), check.categories) << check.what;
			EXPECT_EQ(serverCategories(), check.slots) << check.what;
		}
	EXPECT_EQ(counter.changes, loads);
	EXPECT_STREQ(GoldTrackingCategoryTable::cms_goldTrackingCategoryLabel, "Gold Tracking Category");
	EXPECT_STREQ(GoldTrackingCategoryTable::cms_categoryLabel, "Category");
}

TEST_F(GoldTrackingCategoryTableTest, tooFewServerNamesAreTheReadersErrorAndAnotherVersionIsFatal)
{
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		write(GoldTrackingCategoryTable::cms_fileName, makeCategories({"a"}, makeServerNames(10)), encoding);
		// One server name short of eleven makes the reader throw FormatErrorException in every
		// encoding, not raise a fatal report.
		EXPECT_THROW(runChain(), FormatErrorException);
	}
	write(GoldTrackingCategoryTable::cms_fileName, makeCategories({"a"}, makeServerNames(11), "0002"));
	// Version 0002 goes through the fatal report instead, and the message names the file and the
	// tag.
	EXPECT_FATAL(runChain(), "[system/gold_tracking_category_table.xml] unknown version tag 0002, path=[");
	m_kit.removeFile(GoldTrackingCategoryTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/gold_tracking_category_table.xml] not found");
}

// Writes the gold tracking table's seeds of the name tables' fuzz target into QM_WRITE_NAME_TABLES_CORPUS: the
// byte that chooses the table, then the file.
TEST(NameTablesFuzzCorpus, writeGoldTrackingSeeds)
{
	char const * const directory = getenv("QM_WRITE_NAME_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_NAME_TABLES_CORPUS not set";
	// The first byte, 6, chooses this table in the shared fuzz target. The "missing" seed is that
	// byte alone, with no file after it.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"goldtracking-0003", '\6' + makeCategories({"loot", "abc", "Zed", "ab", "loot"}, makeServerNames(11)).toIff()},
		{"goldtracking-0003-xml", '\6' + makeCategories({"a"}, makeServerNames(11)).toXml()},
		{"goldtracking-ten-server-names", '\6' + makeCategories({"a"}, makeServerNames(10)).toIff()},
		{"goldtracking-twelve-server-names", '\6' + makeCategories({}, makeServerNames(12)).toIff2()},
		{"goldtracking-unknown-version", '\6' + makeCategories({"a"}, makeServerNames(11), "0002").toIff()},
		{"goldtracking-missing", std::string(1, '\6')},
	};
	std::string failedPath;
	// When a seed cannot be written, failedPath names it, and the assertion message shows it.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
