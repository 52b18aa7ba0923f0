/*
 * Builds character creation table files in memory, loads them through CharacterCreationTable and
 * checks the entries it hands back. makeTable writes a "CHAR" form with one "CLAS" form per Entry.
 * describe and its helpers turn a loaded entry into a map from field name to text, so one
 * comparison covers every field. The tests cover each version in both encodings, lookups that find
 * nothing, how long fetched object templates last, and fatal load errors. The last test writes the
 * same built files as fuzz seeds when an environment variable names a directory.
 */
#include "shared/player/CharacterCreationTable.h"

#include "GameTableTestKit.h"

#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/object/ObjectTemplate.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace CharacterCreationTableTestScope
{

using namespace GameTableTestKit;

namespace CharacterCreationTableTestNamespace
{
	// One subcategory is written as one "SUBC" chunk: its name, then its override, then each item
	// template in order.
	struct Subcategory
	{
		std::string name;
		std::string baseWearableOverride;
		std::vector<std::string> itemTemplates;
	};

	struct Category
	{
		std::string name;
		std::vector<Subcategory> subcategories;
	};

	// Mirrors one "CLAS" form as makeTable writes it; strings must hold the seven values in the
	// order the comment below gives.
	struct Entry
	{
		std::vector<std::string> strings;
		int32 cash;
		int32 healthPotions;
		int32 manaPotions;
		std::vector<std::pair<std::string, bool>> items;
		std::vector<Category> categories;
		std::vector<std::string> quests;
		std::vector<std::string> description;
	};

	// The DATA strings in file order: object template, ui scene, deal of the day vendor,
	// premium vendor, lobby premium vendor, class, icon.
	Entry const cs_warrior = {
		{"object/warrior.obt", "object/ui_warrior.obt", "vendor/deal", "vendor/premium", "vendor/lobby", "warrior", "icon/warrior.icn"},
		150, 3, 2,
		{{"item/sword.itm", true}, {"item/potion.itm", false}},
		{
			// In CRC order "hair" comes before "eyes", in text order after it.
			{"eyes", {{"plain", "", {}}}},
			{"hair", {{"short", "", {"item/hair_short.itm"}}, {"long", "wearable/long_base", {"item/hair_long.itm", "item/band.itm"}}}},
		},
		{"quest/first.qst", "quest/second.qst"},
		{"A fighter", "of the front line."},
	};

	// Empty vendor and icon strings and empty lists, so its "ITEM", "QEST" and "DESC" chunks and
	// its "CUST" form are written with nothing inside.
	Entry const cs_mage = {
		{"object/mage.obt", "object/ui_mage.obt", "", "", "", "mage", ""},
		0, 0, 0, {}, {}, {}, {},
	};

	// "0013" carries one more string after the object template.
	DataFileBuilder makeTable(std::string const & version, std::vector<Entry> const & entries)
	{
		// Every form or chunk opened here must be closed by end(); the two ends at the bottom
		// close the version form and "CHAR".
		DataFileBuilder tree;
		tree.form("CHAR").form(version);
		for (Entry const & entry : entries)
		{
			tree.form("CLAS").chunk("DATA");
			for (size_t i = 0; i < entry.strings.size(); ++i)
			{
				tree.str(entry.strings[i]);
				// Only the first string is followed by the extra one, so a "0013" DATA chunk holds
				// eight strings and the other versions seven; the first test expects the reader to
				// skip it.
				if (i == 0 && version == "0013")
					tree.str("dropped");
			}
			// The three counts follow the strings, and end() closes the DATA chunk.
			tree.i32(entry.cash).i32(entry.healthPotions).i32(entry.manaPotions).end();
			tree.chunk("ITEM");
			for (auto const & [item, equipped] : entry.items)
				tree.str(item).i8(equipped ? 1 : 0);
			tree.end();
			tree.form("CUST");
			for (Category const & category : entry.categories)
			{
				// Each category is a "CATE" form holding a DATA chunk with its name, then one
				// "SUBC" chunk per subcategory.
				tree.form("CATE").chunk("DATA").str(category.name).end();
				for (Subcategory const & subcategory : category.subcategories)
				{
					tree.chunk("SUBC").str(subcategory.name).str(subcategory.baseWearableOverride);
					for (std::string const & item : subcategory.itemTemplates)
						tree.str(item);
					tree.end();
				}
				tree.end();
			}
			tree.end();
			tree.chunk("QEST");
			for (std::string const & quest : entry.quests)
				tree.str(quest);
			tree.end();
			tree.chunk("DESC");
			for (std::string const & line : entry.description)
				tree.str(line);
			tree.end();
			// Closes the "CLAS" form of this entry.
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	// Puts "|" after every name, so {"a", "b"} gives "a|b|" and an empty list gives "".
	std::string joinNames(std::vector<CrcString> const & names)
	{
		std::string text;
		for (CrcString const & name : names)
			text += name.getStdString() + "|";
		return text;
	}

	// Walks the categories in the container's own order and writes each as "name: sub(override
	// items);", so {"eyes", plain, no override, no items} gives "eyes: plain();".
	std::string describeCategories(CharacterCreationTable::CustomizationCategories const & categories)
	{
		std::string text;
		for (auto const & [name, subcategories] : categories)
		{
			text += name.getStdString() + ":";
			for (CharacterCreationTable::Subcategory const & subcategory : subcategories)
			{
				text += " " + subcategory.name.getStdString() + "(" + subcategory.baseWearableOverride.getStdString();
				for (CrcString const & item : subcategory.itemTemplates)
					text += " " + item.getStdString();
				text += ")";
			}
			text += ";";
		}
		return text;
	}

	// Every field but the fetched template, as text.
	std::map<std::string, std::string> describe(CharacterCreationTable::Entry const & entry)
	{
		// Every item ends with a space, e.g. "item/sword.itm=equipped ".
		std::string items;
		for (CharacterCreationTable::Item const & item : entry.items)
			items += item.itemTemplate.getStdString() + (item.equipped ? "=equipped " : "=carried ");
		// The keys match the expected maps in the tests, so a mismatch names the field that
		// differs.
		return {
			{"objectTemplate", entry.objectTemplate.getStdString()},
			{"uiSceneObjectTemplate", entry.uiSceneObjectTemplate.getStdString()},
			{"dealOfTheDayVendor", entry.dealOfTheDayVendor.getStdString()},
			{"premiumCharacterVendor", entry.premiumCharacterVendor.getStdString()},
			{"lobbyPremiumCharacterVendor", entry.lobbyPremiumCharacterVendor.getStdString()},
			{"className", entry.className.getStdString()},
			{"icon", entry.icon.getStdString()},
			{"cash", std::to_string(entry.cash)},
			{"healthPotions", std::to_string(entry.healthPotions)},
			{"manaPotions", std::to_string(entry.manaPotions)},
			{"items", items},
			{"customizationCategories", describeCategories(entry.customizationCategories)},
			{"description", joinNames(entry.description)},
			{"startingQuests", joinNames(entry.startingQuests)},
		};
	}

	// The fixture every TEST_F below runs in, built from the table's install function.
	typedef GameTableTest<&CharacterCreationTable::install, true> CharacterCreationTableTest;
}

using namespace CharacterCreationTableTestNamespace;

TEST_F(CharacterCreationTableTest, everyFieldOfAnEntryIsReadInItsPlaceInEveryVersion)
{
	// The expected category text lists "hair" before "eyes"; this check holds the CRC order that
	// text depends on.
	ASSERT_LT(Crc::calculate("hair"), Crc::calculate("eyes"));
	std::map<std::string, std::string> const expected = {
		{"objectTemplate", "object/warrior.obt"},
		{"uiSceneObjectTemplate", "object/ui_warrior.obt"},
		{"dealOfTheDayVendor", "vendor/deal"},
		{"premiumCharacterVendor", "vendor/premium"},
		{"lobbyPremiumCharacterVendor", "vendor/lobby"},
		{"className", "warrior"},
		{"icon", "icon/warrior.icn"},
		{"cash", "150"},
		{"healthPotions", "3"},
		{"manaPotions", "2"},
		{"items", "item/sword.itm=equipped item/potion.itm=carried "},
		{"customizationCategories", "hair: short( item/hair_short.itm) long(wearable/long_base item/hair_long.itm item/band.itm);eyes: plain();"},
		{"description", "A fighter|of the front line.|"},
		{"startingQuests", "quest/first.qst|quest/second.qst|"},
	};
	// Counts events from the table's local event context across all six loads below.
	ChangeCounter counter(CharacterCreationTable::getLocalEventContext());
	for (char const * const version : {"0014", "0012", "0013"})
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			// Each load replaces the table, so the same two entries are checked afresh for every
			// version and encoding.
			load(CharacterCreationTable::cms_fileName, makeTable(version, {cs_warrior, cs_mage}), encoding);
			ASSERT_EQ(CharacterCreationTable::getNumberOfEntries(), 2) << version;
			EXPECT_EQ(describe(CharacterCreationTable::getEntry(0)), expected) << version;
			// Empty chunks and an empty "CUST" form give empty lists.
			CharacterCreationTable::Entry const & mage = CharacterCreationTable::getEntry(1);
			EXPECT_EQ(mage.objectTemplate.getStdString(), "object/mage.obt") << version;
			EXPECT_EQ(mage.uiSceneObjectTemplate.getStdString(), "object/ui_mage.obt") << version;
			EXPECT_TRUE(mage.items.empty());
			EXPECT_TRUE(mage.customizationCategories.empty());
			EXPECT_TRUE(mage.startingQuests.empty());
			EXPECT_TRUE(mage.description.empty());
		}
	// Three versions times two encodings, one change per load.
	EXPECT_EQ(counter.changes, 6);

	// No load, including "0013" with its extra string, may raise a warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CharacterCreationTableTest, aRepeatedCategoryKeepsItsLaterList)
{
	Entry entry = cs_mage;
	// "hair" appears twice; the expected text keeps only the later list of two subcategories.
	entry.categories = {{"hair", {{"first", "", {}}}}, {"eyes", {{"blue", "", {}}}}, {"hair", {{"second", "", {}}, {"third", "", {}}}}};
	load(CharacterCreationTable::cms_fileName, makeTable("0014", {entry}));
	EXPECT_EQ(describeCategories(CharacterCreationTable::getEntry(0).customizationCategories), "hair: second() third();eyes: blue();");
}

TEST_F(CharacterCreationTableTest, lookUpsThatFindNothingAnswerTheEmptyEntry)
{
	load(CharacterCreationTable::cms_fileName, makeTable("0014", {cs_warrior, cs_mage}));
	// A lookup that hits hands back the stored entry itself, compared here by address.
	EXPECT_EQ(&CharacterCreationTable::findEntry(CrcString("object/mage.obt")), &CharacterCreationTable::getEntry(1));
	CharacterCreationTable::Entry const & none = CharacterCreationTable::findEntry(CrcString("object/rogue.obt"));
	std::map<std::string, std::string> const empty = {
		{"objectTemplate", ""}, {"uiSceneObjectTemplate", ""}, {"dealOfTheDayVendor", ""}, {"premiumCharacterVendor", ""},
		{"lobbyPremiumCharacterVendor", ""}, {"className", ""}, {"icon", ""}, {"cash", "0"}, {"healthPotions", "0"}, {"manaPotions", "0"},
		{"items", ""}, {"customizationCategories", ""}, {"description", ""}, {"startingQuests", ""},
	};
	EXPECT_EQ(describe(none), empty);
	EXPECT_FALSE(none.loadedObjectTemplate);
	// A miss by template name gives no warning, unlike the index lookups below.
	EXPECT_TRUE(m_errors.warnings().empty());

	// The server's indexes come here: outside the table is the empty entry, with a warning.
	for (int const index : {-1, 2, 255})
	{
		// Cleared so each count covers one index only.
		m_errors.clear();
		// An index outside the table answers the same empty entry that findEntry gave for a miss.
		EXPECT_EQ(&CharacterCreationTable::getEntry(index), &none) << index;
		EXPECT_EQ(m_errors.countWarningsContaining("CharacterCreationTable::getEntry: index " + std::to_string(index) + " is outside the 2 entries"), 1u);
		// A bad index only warns; the empty entry still has no loaded template afterwards.
		CharacterCreationTable::fetchObjectTemplate(index);
		EXPECT_EQ(m_errors.countWarningsContaining("CharacterCreationTable::fetchObjectTemplate: index " + std::to_string(index) + " is outside the 2 entries"), 1u);
		EXPECT_FALSE(none.loadedObjectTemplate);
	}
}

TEST_F(CharacterCreationTableTest, fetchedTemplatesLastUntilTheNextLoadOrReset)
{
	// The kit's default object template stands in for the characters'.
	Entry entry = cs_mage;
	// Uses the kit's default template path so fetchObjectTemplate has a template it can find.
	entry.strings[0] = "object/defaultobject.obt";
	load(CharacterCreationTable::cms_fileName, makeTable("0014", {entry, cs_mage}));
	// Loading alone fetches no template.
	EXPECT_FALSE(CharacterCreationTable::getEntry(0).loadedObjectTemplate);
	CharacterCreationTable::fetchObjectTemplate(0);
	ASSERT_TRUE(CharacterCreationTable::getEntry(0).loadedObjectTemplate);
	EXPECT_EQ(CharacterCreationTable::getEntry(0).loadedObjectTemplate->getName().getStdString(), "object/defaultobject.obt");
	// Fetching one index leaves the other entry untouched.
	EXPECT_FALSE(CharacterCreationTable::getEntry(1).loadedObjectTemplate);

	// Running the chain again loads the table afresh, which drops the fetched template.
	runChain();
	EXPECT_FALSE(CharacterCreationTable::getEntry(0).loadedObjectTemplate);

	CharacterCreationTable::fetchObjectTemplate(0);
	ASSERT_TRUE(CharacterCreationTable::getEntry(0).loadedObjectTemplate);
	// A reset drops the fetched template but keeps both entries.
	ResetChain::run();
	EXPECT_FALSE(CharacterCreationTable::getEntry(0).loadedObjectTemplate);
	EXPECT_EQ(CharacterCreationTable::getNumberOfEntries(), 2);
}

TEST_F(CharacterCreationTableTest, anUnknownVersionOrAMissingFileIsFatal)
{
	// A good load comes first so the fatal error below comes from reloading a replaced file.
	load(CharacterCreationTable::cms_fileName, makeTable("0014", {cs_mage}));
	write(CharacterCreationTable::cms_fileName, makeTable("0011", {cs_mage}));
	// Only the start of the message is checked; the path after "path=[" is not.
	EXPECT_FATAL(runChain(), "[system/charactercreation_table.xml] unknown version tag 0011, path=[");
	m_kit.removeFile(CharacterCreationTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/charactercreation_table.xml] not found");
}

// Writes the creation table fuzz target's seeds into QM_WRITE_CHARACTER_CREATION_CORPUS.
TEST(CharacterCreationTableFuzzCorpus, writeSeeds)
{
	// The test is skipped unless the variable names a directory.
	char const * const directory = getenv("QM_WRITE_CHARACTER_CREATION_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CHARACTER_CREATION_CORPUS not set";
	// Each pair is a seed's name and its file contents: three versions, XML and IFF2 encodings, an
	// empty table, an unknown version, and empty contents for the missing file.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"version-0012", makeTable("0012", {cs_warrior, cs_mage}).toIff()},
		{"version-0013", makeTable("0013", {cs_warrior}).toIff()},
		{"version-0014-xml", makeTable("0014", {cs_mage, cs_warrior}).toXml()},
		{"version-0014-iff2", makeTable("0014", {cs_warrior}).toIff2()},
		{"empty", makeTable("0014", {}).toIff()},
		{"unknown-version", makeTable("0011", {cs_mage}).toIff()},
		{"missing", ""},
	};
	// Receives the path that failed to be written, for the failure message.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
}
