// Item packs read from files written by hand in every version, IFF and XML, saved, edited,
// checked and reloaded; the pack file of an item template's name and the list's default.
#include "../loot/LootTestKit.h"

#include "shared/inventory/ItemPack.h"
#include "shared/inventory/ItemPackList.h"

#include "shared/data/DataEncoder.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <sstream>

using namespace LootTestKit;

namespace ItemPackTestNamespace
{
	// One entry as written: an item, a level loot table or both, with a weight and two display
	// flags.
	struct PackEntry
	{
		float weight;
		std::string item;
		std::string table;
		bool itemDisplay = false;
		bool statisticsDisplay = false;
	};

	// itemsFromList is written first in the list's ILST chunk, followed by the entries.
	struct PackList
	{
		int32 itemsFromList;
		std::vector<PackEntry> entries;
	};

	// A hand-written pack file. Its version decides which fields tree() writes, and it defaults to
	// 4.
	struct PackFile
	{
		int version = 4;
		int32 gold = 100;
		int32 healthPotions = 2;
		int32 manaPotions = 3;
		bool forceReplaceEquipment = true;
		bool reportPurchases = false;
		std::vector<PackList> lists;

		DataFileBuilder tree() const
		{
			DataFileBuilder tree;
			// The version form's tag is "000" followed by the number, so only versions 0 to 9 give
			// a four-character tag. DATA always holds gold and the two potion counts.
			tree.form("IPAK").form("000" + std::to_string(version)).chunk("DATA").i32(gold, "gold").i32(healthPotions, "health potions").i32(manaPotions, "mana potions");
			// From version 1 the two flags follow, each written as one byte, 0 or 1.
			if (version >= 1)
				tree.i8(forceReplaceEquipment ? 1 : 0, "force replace equipment").i8(reportPurchases ? 1 : 0, "report purchases");
			tree.end();
			for (PackList const & list : lists)
			{
				tree.chunk("ILST").i32(list.itemsFromList, "items from list");
				for (PackEntry const & entry : list.entries)
				{
					tree.f32(entry.weight, "weight").str(entry.item, "item");
					// Entry fields are added by version: item display from 2, the level loot table
					// from 3 and statistics display from 4. Version 2 writes item display without
					// a table, so the byte order differs between versions.
					if (version >= 3)
						tree.str(entry.table, "level loot table");
					if (version >= 2)
						tree.i8(entry.itemDisplay ? 1 : 0, "item display");
					if (version >= 4)
						tree.i8(entry.statisticsDisplay ? 1 : 0, "statistics display");
				}
				tree.end();
			}
			// Closes the version form, then IPAK.
			tree.end().end();
			return tree;
		}
	};

	// Prints one line: the five pack values, then each list as [count: (weight,item,table,flags)].
	// A missing item or an empty table shows as "-", and flags print as item display followed by
	// statistics display.
	std::string describe(ItemPack const & pack)
	{
		std::ostringstream out;
		out << "gold=" << pack.getGold() << " hp=" << pack.getHealthPotions() << " mp=" << pack.getManaPotions() << " force=" << pack.isForceReplaceEquipment()
			<< " report=" << pack.isReportPurchases();
		for (ItemPack::ItemList const & list : pack.getItemLists())
		{
			out << " [" << list.itemsFromList << ":";
			for (ItemPack::Entry const & entry : list.items)
				out << " (" << entry.weight << "," << (entry.itemTemplate ? entry.itemTemplate->getResourceName().getStdString() : "-") << ","
					<< (entry.levelLootTable.isEmpty() ? "-" : entry.levelLootTable.getStdString()) << "," << entry.itemDisplay << entry.statisticsDisplay << ")";
			out << "]";
		}
		return out.str();
	}

	class ItemPackTest : public LootTest
	{
	protected:
		void SetUp() override
		{
			LootTest::SetUp();
			ItemPackList::install();
			// The item templates the packs name, written so that entries resolve to them and not
			// to the list's default.
			writeItem("item/sword.itm", "common", {"mainhand"});
			writeItem("item/helm.itm", "rare", {"head"});
		}

		// Each call writes a new file (itempack/test1.ipk, test2 and so on), so the files of
		// earlier packs are never overwritten. The pack is constructed directly, not fetched
		// through ItemPackList.
		std::shared_ptr<ItemPack> read(PackFile const & file, bool const iff = true)
		{
			std::string const name = "itempack/test" + std::to_string(++m_packs) + ".ipk";
			DataFileBuilder const tree = file.tree();
			m_kit.writeFile(name, iff ? tree.toIff() : tree.toXml());
			return std::make_shared<ItemPack>(CrcString(name.c_str()));
		}

		int m_packs = 0;
	};
}

using namespace ItemPackTestNamespace;

TEST_F(ItemPackTest, eachVersionReadsWhatItHoldsAndSavingWritesVersion0004)
{
	// The first list's first entry names both an item and a level loot table. The second list is
	// empty and still shows as [1:].
	std::vector<PackList> const lists = {{2, {{0.5f, "item/sword.itm", "levelloot/a.llt", true, true}, {1.5f, "item/helm.itm", "", false, true}}}, {1, {}}};
	// Version 0 reads no flags and keeps force 0 and report 1. Version 1 reads both flags, and
	// version 2 adds item display. Version 3 reads the table and turns the entry naming both into
	// two entries with the same weight and flags. Version 4 adds statistics display.
	std::string const expected[] = {
		"gold=100 hp=2 mp=3 force=0 report=1 [2: (0.5,item/sword.itm,-,00) (1.5,item/helm.itm,-,00)] [1:]",
		"gold=100 hp=2 mp=3 force=1 report=0 [2: (0.5,item/sword.itm,-,00) (1.5,item/helm.itm,-,00)] [1:]",
		"gold=100 hp=2 mp=3 force=1 report=0 [2: (0.5,item/sword.itm,-,10) (1.5,item/helm.itm,-,00)] [1:]",
		"gold=100 hp=2 mp=3 force=1 report=0 [2: (0.5,item/sword.itm,-,10) (0.5,-,levelloot/a.llt,10) (1.5,item/helm.itm,-,00)] [1:]",
		"gold=100 hp=2 mp=3 force=1 report=0 [2: (0.5,item/sword.itm,-,11) (0.5,-,levelloot/a.llt,11) (1.5,item/helm.itm,-,01)] [1:]",
	};
	for (int version = 0; version <= 4; ++version)
		for (bool const iff : {true, false})
		{
			SCOPED_TRACE(std::to_string(version) + (iff ? " iff" : " xml"));
			PackFile file;
			file.version = version;
			file.lists = lists;
			std::shared_ptr<ItemPack> const pack = read(file, iff);
			EXPECT_EQ(describe(*pack), expected[version]);

			// Saved as "0004", the entry that named both stays two entries.
			DataFileBuilderWriter writer;
			pack->save(writer);
			m_kit.writeFile("itempack/saved.ipk", writer.getTree().toIff());
			ItemPack const saved{CrcString("itempack/saved.ipk")};
			// Read back, the saved file describes the same as the pack it came from, whatever
			// version that pack was read in.
			EXPECT_EQ(describe(saved), expected[version]);
		}
}

TEST_F(ItemPackTest, savingWritesTheLayoutByteForByte)
{
	PackFile file;
	// Each entry names only one thing, so reading keeps them as two entries and saving can
	// reproduce the tree exactly.
	file.lists = {{3, {{0.5f, "item/sword.itm", "", true, false}, {0.25f, "", "levelloot/a.llt", false, true}}}};
	std::shared_ptr<ItemPack> const pack = read(file);
	DataFileBuilderWriter writer;
	pack->save(writer);
	EXPECT_EQ(writer.getTree().toIff(), file.tree().toIff());
}

TEST_F(ItemPackTest, entriesNamingNothingAddNothingAndAPackWithoutListsHasNone)
{
	PackFile file;
	// In version 4, entries naming neither an item nor a table are dropped, but their list stays
	// with its count of 7.
	file.lists = {{7, {{1.0f, "", ""}, {1.0f, "", ""}}}};
	EXPECT_EQ(describe(*read(file)), "gold=100 hp=2 mp=3 force=1 report=0 [7:]");
	file.lists.clear();
	EXPECT_TRUE(read(file)->getItemLists().empty());
	// Before "0003" an empty name is an item name like any: the list's default, with its warning.
	file.version = 2;
	file.lists = {{1, {{1.0f, "", ""}}}};
	EXPECT_EQ(describe(*read(file)), "gold=100 hp=2 mp=3 force=1 report=0 [1: (1,,-,00)]");
}

TEST_F(ItemPackTest, checksReportTheDisplayedLevelLootTableOnly)
{
	PackFile file;
	// The first entry splits into an item entry and a table entry, both with item display set, so
	// its table is reported. The second entry's table is not displayed and passes.
	file.lists = {{1, {{1.0f, "item/sword.itm", "levelloot/a.llt", true, false}, {1.0f, "", "levelloot/b.llt", false, false}}}};
	std::shared_ptr<ItemPack> const pack = read(file);
	// Discards the warnings raised while reading, so only those of validate are compared.
	takeWarnings();
	pack->validate();
	EXPECT_EQ(takeWarnings(), (std::vector<std::string>{"itempack " + pack->getName().getStdString() + " contains level loot table levelloot/a.llt which is marked 'display'"}));
}

TEST_F(ItemPackTest, theEditorSplitsNamesAndDropsUnselectedLists)
{
	PackFile file;
	file.lists = {{2, {{0.5f, "item/sword.itm", "", true, false}, {0.25f, "", "levelloot/a.llt", false, true}}}, {1, {{1.0f, "item/helm.itm", ""}}}};
	std::shared_ptr<ItemPack> const source = read(file);
	DataEncoder encoder;
	// Encoding a pack and decoding the result into another one copies it whole.
	source->encodeData(encoder);
	std::shared_ptr<ItemPack> const target = read(PackFile());
	target->decodeData(encoder);
	EXPECT_EQ(describe(*target), describe(*source));

	// A list is kept only when its "item list" selection is this choice. lists[0] has an empty
	// selection, so it is dropped together with its count of 9.
	std::vector<CrcString> const choices = {CrcString("<item list>")};
	DataEncoder listTemplate;
	listTemplate.setStringSelection("item list", choices, CrcString());
	std::vector<DataEncoder> lists(2);
	lists[0].setStringSelection("item list", choices, CrcString());
	lists[0].setInteger("items from list", 9);
	lists[1].setStringSelection("item list", choices, choices.front());
	std::vector<DataEncoder> entries(2);
	// Several names joined with '|' each become an entry of their own with the entry's weight and
	// flags. This one entry therefore gives two item entries and two table entries.
	entries[0].setFileName("item", "choose item", "item", CrcString("item/sword.itm|item/helm.itm"), true);
	entries[0].setFileName("level loot table", "choose level loot table", "levelloot", CrcString("levelloot/a.llt|levelloot/b.llt"), true);
	entries[0].setFloat("weight", 0.5f);
	entries[0].setBoolean("item display", true);
	// An entry with an empty item and no table adds nothing.
	entries[1].setFileName("item", "choose item", "item", CrcString(), true);
	lists[1].setList("items", DataEncoder(), entries);
	DataEncoder edited;
	edited.setList("item lists", listTemplate, lists);
	edited.setInteger("gold", 5);
	target->decodeData(edited);
	// lists[1] sets no items-from-list count, so the count reads 0, and unset flags read 0. Gold 5
	// replaces 100 while the potion counts and force stay.
	EXPECT_EQ(describe(*target), "gold=5 hp=2 mp=3 force=1 report=0 [0: (0.5,item/sword.itm,-,10) (0.5,item/helm.itm,-,10) (0.5,-,levelloot/a.llt,10) (0.5,-,levelloot/b.llt,10)]");

	// Without "item lists" the lists stay.
	DataEncoder amounts;
	amounts.setBoolean("report purchases", true);
	target->decodeData(amounts);
	EXPECT_EQ(describe(*target), "gold=5 hp=2 mp=3 force=1 report=1 [0: (0.5,item/sword.itm,-,10) (0.5,item/helm.itm,-,10) (0.5,-,levelloot/a.llt,10) (0.5,-,levelloot/b.llt,10)]");
}

TEST_F(ItemPackTest, reloadingReadsTheFileAgainAndKeepsWhatItsVersionLacks)
{
	PackFile file;
	file.lists = {{1, {{1.0f, "item/sword.itm", ""}}}};
	std::shared_ptr<ItemPack> const pack = read(file);
	PackFile older;
	older.version = 0;
	older.gold = 7;
	older.lists = {{4, {{1.0f, "item/helm.itm", ""}}}, {5, {}}};
	// The file under the pack's own name is replaced with a version 0 file.
	m_kit.writeFile(pack->getName().getStdString(), older.tree().toIff());
	pack->reload();
	// Gold and the lists come from the new file. Force 1 and report 0, which version 0 does not
	// hold, stay from the first read instead of the force 0 and report 1 a fresh version 0 pack
	// shows.
	EXPECT_EQ(describe(*pack), "gold=7 hp=2 mp=3 force=1 report=0 [4: (1,item/helm.itm,-,00)] [5:]");
}

TEST_F(ItemPackTest, thePackFileFollowsFromTheItemTemplatesName)
{
	struct Case
	{
		char const * item;
		char const * pack;
	};
	// Names shorter than eight characters cannot lose five in front and three behind.
	Case const cases[] = {{"item/itempack/gems/small.itm", "itempack/gems/small.ipk"}, {"item/itempack/starter.itm", "itempack/starter.ipk"},
		{"item/gold/small.itm", "gold/small.ipk"}, {"item/.xy", "ipk"}, {"a.itm", ""}, {"", ""}, {"item/xy", ""}};
	// A name loses its first five and last three characters and gains "ipk". For example,
	// "item/gold/small.itm" becomes "gold/small." plus "ipk".
	for (Case const & test : cases)
		EXPECT_EQ(ItemPack::getItemPackFileName(CrcString(test.item)).getStdString(), test.pack) << test.item;

	m_kit.writeFile("itempack/gems/small.ipk", PackFile().tree().toIff());
	// With its file written, the pack fetched under the derived name has the file's gold of 100.
	EXPECT_EQ(ItemPackList::fetch(ItemPack::getItemPackFileName(CrcString("item/itempack/gems/small.itm")))->getGold(), 100);
	takeWarnings();
	// Neither name has a file: "gold/small.ipk" was never written, and "a.itm" derives the empty
	// name.
	for (char const * const item : {"item/gold/small.itm", "a.itm"})
	{
		std::shared_ptr<ItemPack const> const pack = ItemPackList::fetch(ItemPack::getItemPackFileName(CrcString(item)));
		// Each such fetch gives a pack with zero amounts and report 1, and exactly one warning
		// about fetching the default.
		EXPECT_EQ(describe(*pack), "gold=0 hp=0 mp=0 force=0 report=1") << item;
		std::vector<std::string> const warnings = takeWarnings();
		ASSERT_EQ(warnings.size(), 1u) << item;
		EXPECT_NE(warnings[0].find("fetching default file resource itempack/default.ipk"), std::string::npos) << warnings[0];
	}
}

TEST_F(ItemPackTest, theListIsFatalBeforeInstall)
{
	// After the exit chain has run, fetching is expected to be fatal.
	ExitChain::run();
	EXPECT_FATAL(ItemPackList::fetch(CrcString("itempack/default.ipk")), "not installed");
}
