// Level loot tables read from files written by hand and saved by the table: which loot table
// a level gets, in sorted, unsorted and empty tables; the editor's sorting; the list's default.
#include "LootTestKit.h"

#include "shared/loot/LevelLootTable.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"

#include "testSupport/DataFileBuilderWriter.h"

using namespace LootTestKit;

namespace LevelLootTableTestNamespace
{
	// SetUp writes four default loot table files, so entries naming them fetch real tables;
	// "loot/gone.ltb" is left missing on purpose.
	class LevelLootTableTest : public LootTest
	{
	protected:
		void SetUp() override
		{
			LootTest::SetUp();
			for (char const * const name : {"loot/a.ltb", "loot/b.ltb", "loot/b2.ltb", "loot/c.ltb"})
				m_kit.writeFile(name, LootTableFile().tree().toIff());
		}

		// Each call writes a new file, numbered by m_tables, in IFF or XML, and reads it through
		// the LevelLootTable constructor. Because the names differ, no earlier file is
		// overwritten.
		std::shared_ptr<LevelLootTable> read(std::vector<std::pair<int32, std::string>> const & entries, bool const iff = true)
		{
			std::string const name = "levelloot/test" + std::to_string(++m_tables) + ".llt";
			DataFileBuilder const tree = levelLootTable(entries);
			m_kit.writeFile(name, iff ? tree.toIff() : tree.toXml());
			return std::make_shared<LevelLootTable>(CrcString(name.c_str()));
		}

		static std::string tableFor(LevelLootTable const & table, int32 const level)
		{
			std::shared_ptr<LootTable const> const loot = table.getLootTable(level);
			return loot ? loot->getName().getStdString() : std::string("<none>");
		}

		// Flattens the entries into the same pairs the file was built from, so read order can be
		// compared directly with the input.
		static std::vector<std::pair<int32, std::string>> entries(LevelLootTable const & table)
		{
			std::vector<std::pair<int32, std::string>> result;
			for (LevelLootTable::Entry const & entry : table.getEntries())
				result.emplace_back(entry.minimumLevel, entry.lootTableName.getStdString());
			return result;
		}

		int m_tables = 0;
	};
}

using namespace LevelLootTableTestNamespace;

TEST_F(LevelLootTableTest, theLastEntryAtOrBelowTheLevelChoosesTheLootTable)
{
	struct Case
	{
		char const * what;
		std::vector<std::pair<int32, std::string>> entries;
		std::vector<std::pair<int32, char const *>> levels;
	};
	// In the unsorted case, level 25 qualifies for both 20 and 10, and the later entry, 10
	// (loot/b.ltb), wins. Level 15 qualifies only for 10, and level 5 qualifies for neither.
	Case const cases[] = {
		{"sorted", {{1, "loot/a.ltb"}, {10, "loot/b.ltb"}, {20, "loot/c.ltb"}},
			{{0, "<none>"}, {1, "loot/a.ltb"}, {9, "loot/a.ltb"}, {10, "loot/b.ltb"}, {19, "loot/b.ltb"}, {20, "loot/c.ltb"}, {500, "loot/c.ltb"}}},
		{"unsorted: the later qualifying entry", {{20, "loot/c.ltb"}, {10, "loot/b.ltb"}},
			{{25, "loot/b.ltb"}, {15, "loot/b.ltb"}, {5, "<none>"}}},
		{"equal levels: the later", {{10, "loot/b.ltb"}, {10, "loot/b2.ltb"}}, {{12, "loot/b2.ltb"}, {9, "<none>"}}},
		{"negative levels", {{-5, "loot/a.ltb"}, {0, "loot/b.ltb"}},
			{{-6, "<none>"}, {-5, "loot/a.ltb"}, {-1, "loot/a.ltb"}, {0, "loot/b.ltb"}}},
		{"no entry", {}, {{-100, "<none>"}, {1, "<none>"}, {100, "<none>"}}},
	};
	for (bool const iff : {true, false})
		for (Case const & test : cases)
		{
			std::shared_ptr<LevelLootTable> const table = read(test.entries, iff);
			// Reading keeps file order; it does not sort.
			EXPECT_EQ(entries(*table), test.entries) << test.what;
			for (std::pair<int32, char const *> const & level : test.levels)
				EXPECT_EQ(tableFor(*table, level.first), level.second) << test.what << ", level " << level.first << (iff ? " iff" : " xml");
			// Prefilled with "kept": getLootTableNames appends after it rather than clearing, in
			// entry order.
			std::vector<CrcString> names = {CrcString("kept")};
			table->getLootTableNames(names);
			ASSERT_EQ(names.size(), test.entries.size() + 1) << test.what;
			for (size_t i = 0; i < test.entries.size(); ++i)
				EXPECT_EQ(names[i + 1].getStdString(), test.entries[i].second);
		}
}

TEST_F(LevelLootTableTest, aMissingLootTableGivesTheDefaultWhenAsked)
{
	// The loot table is not fetched while reading, so no warning appears yet.
	std::shared_ptr<LevelLootTable> const table = read({{1, "loot/gone.ltb"}});
	EXPECT_FALSE(m_errors.hasWarningContaining("loot/gone.ltb"));
	// The fetch happens on lookup; the default file resource is used but keeps the requested name.
	std::shared_ptr<LootTable const> const loot = table->getLootTable(3);
	ASSERT_TRUE(loot);
	EXPECT_EQ(loot->getName(), CrcString("loot/gone.ltb"));
	EXPECT_TRUE(m_errors.hasWarningContaining("fetching default file resource loot/default.ltb"));
}

TEST_F(LevelLootTableTest, theEditorSortsByLevelAndSavingKeepsThatOrder)
{
	std::shared_ptr<LevelLootTable> const table = read({{20, "loot/c.ltb"}, {10, "loot/b.ltb"}});
	DataEncoder encoder;
	table->encodeData(encoder);
	std::vector<DataEncoder> elements;
	ASSERT_TRUE(encoder.getList("entries", elements));
	ASSERT_EQ(elements.size(), 2u);
	// One more element, unselected, which is dropped; one of an equal level sorts by name.
	elements.emplace_back().setInteger("minimum level", 1);
	DataEncoder & equal = elements.emplace_back();
	std::vector<CrcString> const choices = {CrcString("<entry>")};
	equal.setStringSelection("entry", choices, choices.front());
	equal.setInteger("minimum level", 10);
	// A third entry at level 10, the same level as loot/b.ltb, so the two must be ordered by name.
	equal.setFileName("loot table", "Select loot table", "loot", CrcString("loot/a.ltb"), false);
	DataEncoder elementTemplate;
	elementTemplate.setStringSelection("entry", choices, CrcString());
	DataEncoder edited;
	edited.setList("entries", elementTemplate, elements);
	table->decodeData(edited);
	std::vector<std::pair<int32, std::string>> expected = {{10, "loot/b.ltb"}, {10, "loot/a.ltb"}, {20, "loot/c.ltb"}};
	// CrcString ordering need not be alphabetical, so the order of the two level-10 entries is
	// decided with the same operator< at run time.
	if (CrcString("loot/a.ltb") < CrcString("loot/b.ltb"))
		std::swap(expected[0], expected[1]);
	EXPECT_EQ(entries(*table), expected);

	DataFileBuilderWriter writer;
	table->save(writer);
	// The saved tree matches a file built by hand from the sorted entries.
	EXPECT_EQ(writer.getTree().describe(), levelLootTable(expected).describe());

	// Without "entries" nothing changes.
	table->decodeData(DataEncoder());
	EXPECT_EQ(entries(*table), expected);
}

TEST_F(LevelLootTableTest, theListGivesTheDefaultForAMissingFileAndAnotherVersionIsFatal)
{
	{
		std::shared_ptr<LevelLootTable const> const missing = LevelLootTableList::fetch(CrcString("levelloot/missing.llt"));
		// A missing file gives the default list file, whose single entry maps level 1 to
		// loot/default.ltb.
		EXPECT_EQ(entries(*missing), (std::vector<std::pair<int32, std::string>>{{1, "loot/default.ltb"}}));
		EXPECT_TRUE(m_errors.hasWarningContaining("fetching default file resource levelloot/default.llt"));
	}
	m_kit.writeFile("levelloot/later.llt", levelLootTable({{1, "loot/a.ltb"}}, "0001").toIff());
	EXPECT_FATAL(LevelLootTable(CrcString("levelloot/later.llt")), "[levelloot/later.llt] unknown version tag 0001, path=[");
	DataFileBuilder half;
	// An "LLTB" form whose "0000" chunk ends after one int32 throws FormatErrorException rather
	// than being fatal.
	half.form("LLTB").chunk("0000").i32(1).end().end();
	m_kit.writeFile("levelloot/half.llt", half.toIff());
	EXPECT_THROW(LevelLootTable(CrcString("levelloot/half.llt")), FormatErrorException);
	ExitChain::run();
	// Once the exit chain has run, the list is no longer installed and any fetch is fatal.
	EXPECT_FATAL(LevelLootTableList::fetch(CrcString("levelloot/default.llt")), "not installed");
}
