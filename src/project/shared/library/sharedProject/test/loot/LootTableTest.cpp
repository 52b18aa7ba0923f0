// Loot tables read from files written by hand and by the table's own save, in IFF and XML:
// the chance of any item, the drop chances, weighted rolls with the generator seeded, the
// preferred subset, the checks, the editor, the debug reports and the list's default.
#include "LootTestKit.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/player/statistic/StatisticData.h"

#include "shared/data/DataEncoder.h"
#include "shared/random/Random.h"

#include "testSupport/AbilityEffectFile.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <cmath>
#include <map>

using namespace LootTestKit;

namespace LootTableTestNamespace
{
	// Paths of the items SetUp writes; tests use them both in table files and in the names they
	// expect back, so the two stay in step.
	char const * const cs_sword = "item/sword.itm";
	char const * const cs_helm = "item/helm.itm";
	char const * const cs_plain = "item/plain.itm";
	char const * const cs_plainToo = "item/plain_too.itm";
	char const * const cs_junk = "item/junk.itm";
	char const * const cs_junkToo = "item/junk_too.itm";
	char const * const cs_cursed = "item/cursed.itm";

	// Sets only strength, dexterity and intelligence; the rest stay as a new StatisticData starts.
	StatisticData statistics(float const strength, float const dexterity, float const intelligence)
	{
		StatisticData data;
		data.setStatistic(StatisticData::cms_strength, strength);
		data.setStatistic(StatisticData::cms_dexterity, dexterity);
		data.setStatistic(StatisticData::cms_intelligence, intelligence);
		return data;
	}

	// Keeps the order and repeats of the drop chances, so a test can check one entry per
	// occurrence.
	std::vector<std::string> chanceNames(std::vector<LootTable::ItemDropChance> const & chances)
	{
		std::vector<std::string> names;
		for (LootTable::ItemDropChance const & chance : chances)
			names.push_back(chance.item->getResourceName().getStdString());
		return names;
	}

	std::string rolled(std::shared_ptr<ItemTemplate const> const & item)
	{
		return item ? item->getResourceName().getStdString() : std::string("<none>");
	}

	class LootTableTest : public LootTest
	{
	protected:
		void SetUp() override
		{
			LootTest::SetUp();
			// With the kit's rarities the sword weighs 1, the helm 0.25, both junk items 0 and the
			// cursed item NaN; the plain items have no rarity.
			writeItem(cs_sword, "common", {"mainhand"});
			writeItem(cs_helm, "rare", {"head"});
			writeItem(cs_plain, "");
			writeItem(cs_plainToo, "");
			writeItem(cs_junk, "junk");
			writeItem(cs_junkToo, "junk");
			writeItem(cs_cursed, "cursed");
		}

		// Numbers the files from loot/test1.ltb upward, so several tables in one test never
		// overwrite each other.
		std::shared_ptr<LootTable> table(std::vector<LootTableFile::List> const & lists)
		{
			LootTableFile file;
			file.lists = lists;
			return readTable("loot/test" + std::to_string(++m_tables) + ".ltb", file);
		}

		int m_tables = 0;
	};
}

using namespace LootTableTestNamespace;

TEST_F(LootTableTest, aTableWithoutItemListsReadsItsAmountsAndDropsNothing)
{
	// Four files: IFF and XML, each in version 0000, which has no effect field, and 0001, whose
	// empty effect name also reads as no effect.
	for (bool const iff : {true, false})
		for (char const * const version : {"0000", "0001"})
		{
			SCOPED_TRACE(std::string(version) + (iff ? " iff" : " xml"));
			LootTableFile file;
			file.version = version;
			std::shared_ptr<LootTable> const loot = readTable(std::string("loot/empty_") + version + (iff ? ".ltb" : "_xml.ltb"), file, iff);
			LootTable::Data const & data = loot->getData();
			EXPECT_EQ(data.cashChance, 0.5f);
			EXPECT_EQ(data.cashMinimum, 10);
			EXPECT_EQ(data.cashMaximum, 20);
			EXPECT_EQ(data.potionChance, 0.25f);
			EXPECT_EQ(data.potionMinimum, 1);
			EXPECT_EQ(data.potionMaximum, 3);
			EXPECT_FALSE(data.removePersistentAbilityEffectTemplate);
			EXPECT_TRUE(data.itemLists.empty());
			EXPECT_EQ(loot->getChanceOfAnyItem(), 0.0f);
			// With no list, the roll finds nothing and the drop chances stay empty at a chance of
			// 0.
			EXPECT_FALSE(loot->rollItem(0, CrcString(), false, StatisticData()));
			std::vector<LootTable::ItemDropChance> chances;
			// getItemDropChances fills the vector and returns the chance of any item.
			EXPECT_EQ(loot->getItemDropChances(chances), 0.0f);
			EXPECT_TRUE(chances.empty());
		}
}

TEST_F(LootTableTest, savingWritesVersion0001ThatReadsBackTheSame)
{
	// A default ability effect for the newer file to name, so its removal effect loads as a
	// template.
	m_kit.writeFile("abilityeffect/curse.aet", AbilityEffectFile().tree().toIff());
	LootTableFile older;
	older.version = "0000";
	// A repeated item and an empty list show that saving keeps duplicates, order and lists without
	// items.
	older.lists = {{0.5f, {cs_sword, cs_helm, cs_sword}}, {0.0f, {}}};
	LootTableFile newer = older;
	newer.version = "0001";
	newer.removeEffect = "abilityeffect/curse.aet";

	for (LootTableFile const & file : {older, newer})
	{
		SCOPED_TRACE(file.version);
		std::shared_ptr<LootTable> const loot = readTable("loot/saved_from_" + file.version + ".ltb", file);
		DataFileBuilderWriter writer;
		loot->save(writer);
		LootTableFile expected = file;
		// Saving writes 0001 whatever was read, so the older file's expected tree differs only in
		// its version and in an effect field written with an empty name.
		expected.version = "0001";
		EXPECT_EQ(writer.getTree().describe(), expected.tree().describe());

		// The saved tree is written as XML and read back through the constructor, so the save also
		// reads back in the other format.
		m_kit.writeFile("loot/resaved.ltb", writer.getTree().toXml());
		LootTable const again{CrcString("loot/resaved.ltb")};
		ASSERT_EQ(again.getData().itemLists.size(), 2u);
		EXPECT_EQ(itemNames(again.getData().itemLists[0].items), (std::vector<std::string>{cs_sword, cs_helm, cs_sword}));
		EXPECT_EQ(again.getData().itemLists[0].chance, 0.5f);
		EXPECT_TRUE(again.getData().itemLists[1].items.empty());
		AbilityEffectTemplate const * const effect = again.getData().removePersistentAbilityEffectTemplate.get();
		// The older file's effect is null, and it compares as an empty string equal to its empty
		// removeEffect.
		EXPECT_EQ(effect ? effect->getName().getStdString() : std::string(), file.removeEffect);
	}
}

TEST_F(LootTableTest, theChanceOfAnyItemIsTheLargestListChanceWithinZeroAndOne)
{
	struct Case
	{
		std::vector<float> listChances;
		float expected;
	};
	// Worked cases: no list gives 0; 0.2 and 1.5 give 1.5, clamped to 1; two negatives clamp to 0;
	// 0.25, 0.75 and 0.5 give 0.75.
	Case const cases[] = {{{}, 0.0f}, {{0.2f, 1.5f}, 1.0f}, {{-0.5f, -0.25f}, 0.0f}, {{0.5f, 0.25f}, 0.5f}, {{0.25f, 0.75f, 0.5f}, 0.75f}};
	for (Case const & test : cases)
	{
		std::vector<LootTableFile::List> lists;
		for (float const chance : test.listChances)
			lists.push_back({chance, {cs_plain}});
		EXPECT_EQ(table(lists)->getChanceOfAnyItem(), test.expected) << testing::PrintToString(test.listChances);
	}
}

TEST_F(LootTableTest, dropChancesShareTheChanceOfAnyItemByWeight)
{
	std::vector<LootTable::ItemDropChance> chances;
	// Each entry weighs its list's chance times its rarity's frequency, and the two plain items
	// weigh alike. So weights of 0.5 and 0.25 split the 0.5 chance of any item 2:1, into 1/3 and
	// 1/6.
	EXPECT_EQ(table({{0.5f, {cs_plain}}, {0.25f, {cs_plainToo}}})->getItemDropChances(chances), 0.5f);
	EXPECT_EQ(chanceNames(chances), (std::vector<std::string>{cs_plain, cs_plainToo}));
	ASSERT_EQ(chances.size(), 2u);
	EXPECT_NEAR(chances[0].chance, 0.3333f, 1e-4f);
	EXPECT_NEAR(chances[1].chance, 0.1667f, 1e-4f);
	EXPECT_NEAR(chances[0].chance + chances[1].chance, 0.5f, 1e-6f);

	// By rarity: a rare item weighs a quarter of a common one; repeats count on their own.
	chances.clear();
	// Weights of 1, 0.25 and 1 total 2.25, so each sword gets 1/2.25 of the 1.0 chance and the
	// helm gets 0.25/2.25.
	EXPECT_EQ(table({{1.0f, {cs_sword, cs_helm, cs_sword}}})->getItemDropChances(chances), 1.0f);
	EXPECT_EQ(chanceNames(chances), (std::vector<std::string>{cs_sword, cs_helm, cs_sword}));
	ASSERT_EQ(chances.size(), 3u);
	EXPECT_NEAR(chances[0].chance, 1.0f / 2.25f, 1e-6f);
	EXPECT_NEAR(chances[1].chance, 0.25f / 2.25f, 1e-6f);
	EXPECT_NEAR(chances[2].chance, 1.0f / 2.25f, 1e-6f);
}

// Weights adding up to nothing would divide by zero.
TEST_F(LootTableTest, weightsAddingUpToNothingGiveEveryEntryNoChance)
{
	// The first table weighs 0 through junk's frequency; the second weighs 0 through a zero list
	// chance and through junk. Every entry comes back at 0, while the return still equals the
	// chance of any item, 0.5 and then 0.25.
	for (std::vector<LootTableFile::List> const & lists : {std::vector<LootTableFile::List>{{0.5f, {cs_junk, cs_junkToo}}},
		std::vector<LootTableFile::List>{{0.0f, {cs_plain}}, {0.25f, {cs_junk}}}})
	{
		std::shared_ptr<LootTable> const loot = table(lists);
		std::vector<LootTable::ItemDropChance> chances;
		EXPECT_EQ(loot->getItemDropChances(chances), loot->getChanceOfAnyItem());
		EXPECT_FALSE(chances.empty());
		for (LootTable::ItemDropChance const & chance : chances)
			EXPECT_EQ(chance.chance, 0.0f) << chance.item->getResourceName().getStdString();
	}
}

TEST_F(LootTableTest, rollsChooseAmongTheItemsOfTheRarity)
{
	// A fixed seed makes the twenty rolls of each case the same on every run.
	Random::setSeed(77);
	// Rarities are passed as the CRC of their name, the same value writeItem stores in each item.
	uint32 const rare = CrcString("rare").getCrc();
	uint32 const junk = CrcString("junk").getCrc();
	struct Case
	{
		char const * what;
		std::vector<LootTableFile::List> lists;
		uint32 rarity;
		char const * expected;
	};
	// A rarity of 0 limits nothing: common, rare and unrated items are all rolled with it. Among
	// junk and junkToo the total weight is 0, so the first of them is given.
	Case const cases[] = {
		{"weights all zero: the first eligible", {{0.5f, {cs_sword, cs_junk, cs_junkToo}}}, junk, cs_junk},
		{"no weight at all: the first", {{0.0f, {cs_plain, cs_plainToo}}}, 0, cs_plain},
		{"only the rarity", {{1.0f, {cs_sword, cs_helm, cs_sword}}}, rare, cs_helm},
		{"a rarity nobody has", {{1.0f, {cs_sword, cs_helm}}}, CrcString("epic").getCrc(), "<none>"},
		// A weight that is not a number leaves no running sum at least the draw.
		{"a weight not a number: the first eligible", {{1.0f, {cs_sword, cs_cursed}}}, 0, cs_sword},
		{"an infinite weight: the first eligible", {{0.5f, {cs_sword}}, {std::numeric_limits<float>::infinity(), {cs_helm}}}, 0, cs_sword},
	};
	for (Case const & test : cases)
	{
		std::shared_ptr<LootTable> const loot = table(test.lists);
		// Twenty rolls per case, so a choice left to the draw would very likely differ in one of
		// them.
		for (int i = 0; i < 20; ++i)
			ASSERT_EQ(rolled(loot->rollItem(test.rarity, CrcString(), false, StatisticData())), test.expected) << test.what;
	}

	// More occurrences than a roll notes on its stack: the last one, alone of its rarity, is
	// drawn, and with no weight at all the first is given.
	std::vector<std::string> many(700, cs_sword);
	many.push_back(cs_helm);
	EXPECT_EQ(rolled(table({{0.5f, many}})->rollItem(rare, CrcString(), false, StatisticData())), cs_helm);
	EXPECT_EQ(rolled(table({{0.0f, many}})->rollItem(0, CrcString(), false, StatisticData())), cs_sword);
}

TEST_F(LootTableTest, rollProportionsMatchTheDropChances)
{
	// The dagger is rare and sits only in the second list of each table.
	writeItem("item/dagger.itm", "rare");
	// The second table has more occurrences than a roll notes on its stack.
	std::vector<std::string> many(350, cs_sword);
	many.insert(many.end(), 349, cs_helm);
	many.push_back(cs_plain);
	// In the first table the sword is in both lists. In the second, the 700-entry list holds 350
	// swords, 349 helms and one plain item.
	std::shared_ptr<LootTable> const tables[] = {table({{0.8f, {cs_sword, cs_helm, cs_plain}}, {0.3f, {cs_sword, "item/dagger.itm"}}}), table({{0.8f, many}, {0.3f, {"item/dagger.itm"}}})};
	for (std::shared_ptr<LootTable> const & loot : tables)
	{
		std::vector<LootTable::ItemDropChance> chances;
		// Roll shares are compared with each drop chance divided by the chance of any item,
		// because rollItem picks an item without first applying that chance.
		float const chanceOfAnyItem = loot->getItemDropChances(chances);
		// Entries for the same item add into one share, so the sword's two occurrences count
		// together.
		std::map<std::string, double> expected;
		for (LootTable::ItemDropChance const & chance : chances)
			expected[chance.item->getResourceName().getStdString()] += chance.chance / chanceOfAnyItem;

		// Reseeded for each table, so each table's rolls repeat.
		Random::setSeed(20261216);
		// With 100000 rolls, the standard error of a share is at most 0.0016, so the 0.01
		// tolerance is about six of them.
		int const rolls = 100000;
		std::map<std::string, int> counts;
		for (int i = 0; i < rolls; ++i)
			++counts[rolled(loot->rollItem(0, CrcString(), false, StatisticData()))];
		// Equal sizes, with every share checked below, show that no roll gave nothing or an item
		// outside the drop chances.
		EXPECT_EQ(counts.size(), expected.size());
		for (auto const & [name, share] : expected)
			EXPECT_NEAR(static_cast<double>(counts[name]) / rolls, share, 0.01) << name << " of " << chances.size();
	}
}

TEST_F(LootTableTest, eachOccurrenceWeighsItsOwnRaritysFrequencyAmongManyRarities)
{
	// Forty rarities, more than a roll keeps apart: with only the target's frequency above 0,
	// every roll gives the target's item, whichever rarities share a place in the roll's memo.
	int const rarities = 40;
	std::vector<std::string> items;
	for (int i = 0; i < rarities; ++i)
	{
		items.push_back("item/tier" + std::to_string(i) + ".itm");
		writeItem(items.back(), "tier" + std::to_string(i));
	}
	// One list holds the forty tier items, each of its own rarity.
	std::shared_ptr<LootTable> const loot = table({{1.0f, items}});
	Random::setSeed(40);
	for (int target = 0; target < rarities; ++target)
	{
		// Each pass rewrites the rarity file so that only the target's rarity has frequency 1 and
		// all the others 0.
		DataFileBuilder file;
		file.form("RART").form("0004");
		for (int i = 0; i < rarities; ++i)
			file.chunk("RRTY").str("tier" + std::to_string(i)).u32(0xFFFFFFFFu).f32(i == target ? 1.0f : 0.0f).i8(1).f32(1.0f).f32(1.0f).end();
		file.end().end();
		m_kit.writeFile(ItemRarityTable::cms_fileName, file.toIff());
		// After the reload, the table read before uses the new frequencies on its next roll.
		ItemRarityTable::load();
		for (int roll = 0; roll < 20; ++roll)
			ASSERT_EQ(rolled(loot->rollItem(0, CrcString(), false, StatisticData())), items[target]) << roll;
	}
}

TEST_F(LootTableTest, aNegativeWeightLetsTheRunningSumsFallAndTheFirstAtLeastTheDrawWins)
{
	// Weights 1, -0.5 and 1: running sums 1, 0.5 and 1.5. A draw up to 1 gives the sword (two
	// thirds of the rolls), above it the second helm; the falling sum never wins.
	std::shared_ptr<LootTable> const loot = table({{1.0f, {cs_sword}}, {-2.0f, {cs_helm}}, {4.0f, {cs_helm}}});
	// The weights are each list's chance times the rarity frequency: 1 × 1, -2 × 0.25 and 4 ×
	// 0.25.
	Random::setSeed(5);
	int const rolls = 30000;
	int swords = 0;
	for (int i = 0; i < rolls; ++i)
		swords += rolled(loot->rollItem(0, CrcString(), false, StatisticData())) == cs_sword ? 1 : 0;
	// The sword's share is its running sum, 1, over the total, 1.5, checked within 0.01 over 30000
	// rolls.
	EXPECT_NEAR(static_cast<double>(swords) / rolls, 2.0 / 3.0, 0.01);
}

TEST_F(LootTableTest, thePrimaryStatisticIsTheLargestOfTheFirstThreeTiesToTheLower)
{
	struct Case
	{
		float strength, dexterity, intelligence;
		int expected;
	};
	// Worked cases: 5,5,3 ties strength with dexterity and gives 0; 1,5,5 gives 1; 5,4,5 gives 0;
	// all zero gives 0.
	Case const cases[] = {{5, 5, 3, 0}, {0, 0, 0, 0}, {1, 5, 5, 1}, {3, 5, 4, 1}, {1, 2, 5, 2}, {5, 4, 5, 0}, {0, 4, 0, 1}};
	for (Case const & test : cases)
		EXPECT_EQ(LootTable::getPrimaryStatisticIndex(statistics(test.strength, test.dexterity, test.intelligence)), test.expected)
			<< test.strength << "," << test.dexterity << "," << test.intelligence;
}

TEST_F(LootTableTest, thePreferredSubsetKeepsTheClassAndTheCharactersMainStatistic)
{
	// The dagger needs dexterity, the club strength, and the tome and staff intelligence; only the
	// staff is tied to a class, warrior.
	writeItem("item/dagger.itm", "rare", {}, {{"dexterity", 4.0f}});
	writeItem("item/club.itm", "", {}, {{"strength", 3.0f}});
	writeItem("item/tome.itm", "", {}, {{"intelligence", 6.0f}});
	writeItem("item/staff.itm", "", {}, {{"intelligence", 9.0f}}, "warrior");
	std::shared_ptr<LootTable> const loot = table({{0.5f, {"item/dagger.itm", cs_plain, "item/staff.itm", "item/tome.itm", "item/club.itm"}}, {0.25f, {"item/tome.itm"}}});
	// With 5, 5 and 3 the tie makes strength primary. The club and the unrestricted plain item
	// stay, the dagger and the tome go, and the staff stays only for its class.
	StatisticData const character = statistics(5, 5, 3);

	for (char const * const className : {"warrior", "mage"})
	{
		std::vector<LootTable::ItemList> lists;
		loot->getPreferredItemLists(CrcString(className), character, lists);
		ASSERT_EQ(lists.size(), 2u) << className;
		EXPECT_EQ(lists[0].chance, 0.5f);
		std::vector<std::string> expected = {cs_plain, "item/club.itm"};
		// The staff keeps its place between the plain item and the club, so the subset keeps list
		// order.
		if (std::string(className) == "warrior")
			expected.insert(expected.begin() + 1, "item/staff.itm");
		EXPECT_EQ(itemNames(lists[0].items), expected) << className;
		// A list keeps its chance when nothing of it is preferred.
		EXPECT_EQ(lists[1].chance, 0.25f);
		EXPECT_TRUE(lists[1].items.empty());
	}

	// Only the dagger is rare: whether it can be rolled shows which lists the roll draws from.
	uint32 const rare = CrcString("rare").getCrc();
	// With preference on and these statistics the dagger is filtered out, so a rare roll finds
	// nothing.
	EXPECT_EQ(rolled(loot->rollItem(rare, CrcString("warrior"), true, character)), "<none>");
	// With default statistics, or with preference off below, the dagger can be rolled again.
	EXPECT_EQ(rolled(loot->rollItem(rare, CrcString("warrior"), true, StatisticData())), "item/dagger.itm");
	EXPECT_EQ(rolled(loot->rollItem(rare, CrcString("warrior"), false, character)), "item/dagger.itm");
}

TEST_F(LootTableTest, checksWarnAndKeepTheItems)
{
	writeItem("item/platinum/gem.itm", "");
	writeItem("item/mixed.itm", "", {"mainhand", "bag"});
	writeItem("item/bagged.itm", "", {"bag"});
	writeItem("item/tail.itm", "", {"tail"});
	AbilityEffectFile brief;
	m_kit.writeFile("abilityeffect/brief.aet", brief.tree().toIff());
	AbilityEffectFile lasting;
	lasting.persistType = "PT_persistCountDownAlways";
	lasting.duration = 60.0f;
	m_kit.writeFile("abilityeffect/lasting.aet", lasting.tree().toIff());

	LootTableFile file;
	file.removeEffect = "abilityeffect/brief.aet";
	file.lists = {{0.5f, {"item/platinum/gem.itm", "item/mixed.itm", cs_sword, "item/bagged.itm", "item/tail.itm"}}};
	std::shared_ptr<LootTable> const loot = readTable("loot/checked.ltb", file);
	// Clears the warnings left by reading, so only validate's warnings are compared.
	takeWarnings();
	loot->validate();
	// The sword, with only mainhand, and the bagged item, with only the system slot, raise
	// nothing; the mixed item has mainhand and the system bag.
	EXPECT_EQ(takeWarnings(), (std::vector<std::string>{
		"loot table loot/checked.ltb contains removePersistentAbilityEffectTemplate abilityeffect/brief.aet that is not persistent",
		"loot table loot/checked.ltb contains platinum purchase virtual item item/platinum/gem.itm",
		"loot table loot/checked.ltb contains item item/mixed.itm which specifies both system and non-system equipment slots",
		"[loot/checked.ltb] references bad equipment slot [tail]",
	}));
	// Validation only warns: all five items stay in the list.
	EXPECT_EQ(itemNames(loot->getData().itemLists[0].items).size(), 5u);

	// A persistent, timed effect and no lists leave validate with nothing to report.
	file.removeEffect = "abilityeffect/lasting.aet";
	file.lists.clear();
	std::shared_ptr<LootTable> const lastingLoot = readTable("loot/lasting.ltb", file);
	takeWarnings();
	lastingLoot->validate();
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(LootTableTest, theEditorRoundTripsAndBuildsListsFromSelectedElements)
{
	m_kit.writeFile("abilityeffect/curse.aet", AbilityEffectFile().tree().toIff());
	LootTableFile file;
	file.removeEffect = "abilityeffect/curse.aet";
	file.lists = {{0.5f, {cs_sword, cs_helm}}, {0.125f, {cs_plain}}};
	std::shared_ptr<LootTable> const source = readTable("loot/edited.ltb", file);
	DataEncoder encoder;
	source->encodeData(encoder);
	EXPECT_EQ(encoder.getEntryName(6), "removePersistentAbilityEffectTemplate");

	std::shared_ptr<LootTable> const target = readTable("loot/target.ltb", LootTableFile());
	// The target starts from default amounts and no lists; equal saved trees show that decoding
	// carries every field the save writes.
	target->decodeData(encoder);
	DataFileBuilderWriter sourceWriter;
	source->save(sourceWriter);
	DataFileBuilderWriter targetWriter;
	target->save(targetWriter);
	EXPECT_EQ(targetWriter.getTree().describe(), sourceWriter.getTree().describe());

	// An element whose selection is empty is dropped; a chance left out is 0; names joined
	// by "|" are two items. Without the effect's key the effect goes.
	DataEncoder edited;
	DataEncoder elementTemplate;
	std::vector<CrcString> const choices = {CrcString("<item>")};
	elementTemplate.setStringSelection("item list", choices, CrcString());
	// Element 0 is selected, names helm|plain and has no chance, so it gives chance 0 and two
	// items. Element 1 has 0.9 but no selection and is dropped. Element 2 keeps 0.75 with no
	// items.
	std::vector<DataEncoder> elements(3);
	elements[0].setStringSelection("item list", choices, CrcString("<item>"));
	elements[0].setFileNameList("items", "item", "Select ItemTemplate", "item", {CrcString("item/helm.itm|item/plain.itm")});
	elements[1].setStringSelection("item list", choices, CrcString());
	elements[1].setFloat("itemListChance", 0.9f);
	elements[2].setStringSelection("item list", choices, CrcString("<item>"));
	elements[2].setFloat("itemListChance", 0.75f);
	edited.setList("itemList", elementTemplate, elements);
	// Only cashMaximum is set among the amounts; the others keep their values, as cashMinimum 10
	// shows.
	edited.setInteger("cashMaximum", 99);
	target->decodeData(edited);
	LootTable::Data const & data = target->getData();
	EXPECT_FALSE(data.removePersistentAbilityEffectTemplate);
	EXPECT_EQ(data.cashMaximum, 99);
	EXPECT_EQ(data.cashMinimum, 10);
	ASSERT_EQ(data.itemLists.size(), 2u);
	EXPECT_EQ(data.itemLists[0].chance, 0.0f);
	EXPECT_EQ(itemNames(data.itemLists[0].items), (std::vector<std::string>{cs_helm, cs_plain}));
	EXPECT_EQ(data.itemLists[1].chance, 0.75f);
	EXPECT_TRUE(data.itemLists[1].items.empty());

	// Without "itemList" the lists stay.
	DataEncoder amountsOnly;
	// A lone amount still decodes, without touching the lists.
	amountsOnly.setFloat("potionChance", 0.0f);
	target->decodeData(amountsOnly);
	EXPECT_EQ(target->getData().itemLists.size(), 2u);
	EXPECT_EQ(target->getData().potionChance, 0.0f);
}

TEST_F(LootTableTest, theDebugReportsAreOfferedAndDoNothingInTheClient)
{
	std::shared_ptr<LootTable> const loot = table({{0.5f, {cs_sword}}});
	FileResource::DebugReportNames names;
	loot->getDebugReportNames(names);
	// Two reports are offered, each with its flag false.
	EXPECT_EQ(names, (FileResource::DebugReportNames{{CrcString("ReportDropChances"), false}, {CrcString("SimulateLootRolls"), false}}));
	// Cleared so that only the reports' own messages could remain; the unknown "Other" name must
	// stay quiet too.
	m_errors.clear();
	for (char const * const report : {"ReportDropChances", "SimulateLootRolls", "Other"})
		loot->debugReport(CrcString(report));
	EXPECT_TRUE(m_errors.informations().empty());
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(LootTableTest, theListGivesTheDefaultForAMissingFileAndIsFatalBeforeInstall)
{
	{
		// The inner scope releases the fetched table before the exit chain runs.
		std::shared_ptr<LootTable const> const missing = LootTableList::fetch(CrcString("loot/missing.ltb"));
		ASSERT_TRUE(missing);
		// The fallback keeps the requested name and has no lists.
		EXPECT_EQ(missing->getName(), CrcString("loot/missing.ltb"));
		EXPECT_TRUE(missing->getData().itemLists.empty());
	}
	EXPECT_TRUE(m_errors.hasWarningContaining("specifies file resource loot/missing.ltb which does not exist, fetching default file resource loot/default.ltb"));
	// Once the exit chain has run the list is uninstalled, so a fetch is fatal.
	ExitChain::run();
	EXPECT_FATAL(LootTableList::fetch(CrcString("loot/default.ltb")), "not installed");
}
