// Writes the seeds of the store data's fuzz target into QM_WRITE_STORE_DATA_CORPUS: the byte
// that chooses the file (0 a vendor, 1 a crafting profession, 2 an item set, 3 the store's
// product table, 4 the item-set table), then the file.
#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// Runs only when the environment variable names a directory. Otherwise the test is skipped, so an
// ordinary run writes no files.
TEST(StoreDataFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_STORE_DATA_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_STORE_DATA_CORPUS not set";
	// An "ISET" of version "0001" as a form, with DATA, ITEM and EFFE chunks. EFFE pairs each
	// effect path with a number and ends with an empty path and 0.
	DataFileBuilder set0001;
	set0001.form("ISET").form("0001").chunk("DATA").str("Set").end().chunk("ITEM").str("item/a.itm").str("item/b.itm").end().chunk("EFFE");
	set0001.str("abilityeffect/itemset/b.aet").i32(4).str("abilityeffect/itemset/a.aet").i32(2).str("").i32(0).end().end().end();
	DataFileBuilder set0000;
	// Version "0000" is a single chunk of strings. It is written as XML below, the other sets in
	// Iff.
	set0000.form("ISET").chunk("0000").str("Old").str("abilityeffect/x.aet").str("item/a.itm").str("item/b.itm").end().end();
	DataFileBuilder setUnknown;
	// The unknown versions give the fuzzer a start on each reader's rejection of a version.
	setUnknown.form("ISET").form("0002").end().end();
	DataFileBuilder table;
	// The item-set table lists set files, one of them a file that is not there.
	table.form("ISTB").chunk("0000").str("itemset/fuzz.ist").str("itemset/missing.ist").str("itemset/default.ist").end().end();
	DataFileBuilder tableUnknown;
	tableUnknown.form("ISTB").chunk("0001").end().end();
	// The vendor heading includes "colour", a column the vendor reader warns about as unknown.
	std::string const vendorHeader = "category\titemTemplateFileName\titunesProductId\tplatinumCost\tgoldCost\taccessFlags\tcolour\n";
	// The byte is added to a std::string, and "vendor-missing" is built with std::string(1, '\0')
	// because a literal would stop at the NUL. The seeds cover a path ending in "/", an empty
	// category, an unknown access flag, a large gold cost, a 300-slash path and a heading alone.
	// The crafting seeds add an opening quote that runs past the line end, and a short row.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"vendor-tree", '\0' + vendorHeader + "weapons/swords\titem/a.itm\t\t10\t0\ttutorial_skipped|nope\tred\n"
			"weapons/\titem/b.itm\tpack\t0\t0\t\tblue\n\titem/a.itm\t\t0\t99999999\t\t\n"},
		{"vendor-deep", '\0' + vendorHeader + std::string(300, '/') + "x\titem/a.itm\t\t1\t0\t\t\n"},
		{"vendor-header-only", '\0' + vendorHeader},
		{"vendor-missing", std::string(1, '\0')},
		{"crafting-recipes", "\1schematic\tproduct\tcostType\tcost\tcomponents\nitem/s.itm\titem/p.itm\tgold\t5\t\"item/a.itm,item/b.itm\"\n"
			"item/s.itm\titem/p.itm\tGold\t1\t\"\nitem/t.itm\titem/p.itm\tfree\t0\t\n"},
		{"crafting-short-row", std::string("\1schematic\tproduct\tcostType\tcost\tcomponents\nitem/s.itm\titem/p.itm\n")},
		{"itemset-0001", '\2' + set0001.toIff()},
		{"itemset-0000-xml", '\2' + set0000.toXml()},
		{"itemset-unknown-version", '\2' + setUnknown.toIff()},
		{"store-rows", "\3item\tproduct\tenabled\tsubscription\textra\nitem/a.itm\tplatinum250\t1\t0\t3\nitem/b.itm\tmonthly\t1\t1\t0\n"
			"item/c.itm\tplatinum-99999999999\t0\t0\t0\n"},
		{"store-header-only", std::string("\3item\tproduct\tenabled\tsubscription\textra\n")},
		{"itemsettable-0000", '\4' + table.toIff()},
		{"itemsettable-unknown-version", '\4' + tableUnknown.toIff2()},
	};
	std::string failedPath;
	// FuzzSeeds::write reports failure, and the message shows failedPath, the path it was given
	// back.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
