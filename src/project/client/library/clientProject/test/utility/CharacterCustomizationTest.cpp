/*
 * Checks how character customization steps and randomises the option chosen in each category of a
 * class entry. It also checks that the preload keeps the item templates of every option, plus the
 * object templates their wearables use for the entry's display template, and that it hooks the
 * creation table's preload; an icon cache and item requirement text are checked too. makeEntry
 * builds one class entry with categories of four, two, one and no options, shared through m_entry.
 * Selections maps a category's CRC to a record of that category and its option index. Each test
 * installs the engine and the lists it needs, and TearDown runs the exit chain.
 */
#include "shared/utility/CharacterCustomization.h"
#include "shared/utility/IconListCache.h"

#include "shared/game/ItemRequirementsText.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/inventory/WearableTable.h"

#include "../core/ProjectChainTestKit.h"

#include "shared/core/CallChain.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/random/Random.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CharacterCustomizationTestNamespace
{
	// A class with the categories "hair" (four options), "face" (two), "mark" (one) and
	// "empty" (none).
	CharacterCreationTable::Entry makeEntry()
	{
		CharacterCreationTable::Entry entry;
		entry.objectTemplate = CrcString("object/warrior.obt");
		// The wearable table is searched for this display template in the preload test.
		entry.uiSceneObjectTemplate = CrcString("object/ui_warrior.obt");
		// operator[] creates the category on first use, so even "empty", with no options, is
		// present in the entry.
		auto addCategory = [&entry](char const * const name, std::vector<std::vector<char const *>> const & options) {
			std::vector<CharacterCreationTable::Subcategory> & category = entry.customizationCategories[CrcString(name)];
			for (std::vector<char const *> const & items : options)
			{
				CharacterCreationTable::Subcategory & option = category.emplace_back();
				for (char const * const item : items)
					option.itemTemplates.emplace_back(item);
			}
		};
		// The third hair option is empty and the fourth holds two items, so options and items do
		// not match one to one.
		addCategory("hair", {{"item/hair_a.itm"}, {"item/hair_b.itm"}, {}, {"item/hair_d.itm", "item/hat.itm"}});
		addCategory("face", {{}, {}});
		addCategory("mark", {{}});
		addCategory("empty", {});
		return entry;
	}

	int selected(CharacterCustomization::Selections const & selections, char const * const category)
	{
		auto const found = selections.find(CrcString(category));
		// -100 marks an absent category, apart from every option index including 0.
		return found != selections.end() ? found->second.option : -100;
	}

	class CharacterCustomizationTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		CharacterCreationTable::Entry const m_entry = makeEntry();
	};
}

using namespace CharacterCustomizationTestNamespace;

TEST_F(CharacterCustomizationTest, steppingWrapsAtBothEndsAndStartsAnUnselectedCategoryAtZero)
{
	struct Case
	{
		char const * category;
		int start;
		int delta;
		int expected;
	};
	// Steps wrap modulo the option count. On hair's four, 0 - 1 gives 3, 2 + 5 = 7 gives 3, 3 + 1
	// gives 0, and 1 - 9 = -8 gives 0. On face's two, 1 + 2 gives 1, and mark's single option
	// always gives 0.
	Case const cases[] = {
		{"hair", 0, -1, 3},
		{"hair", 2, 5, 3},
		{"hair", 3, 1, 0},
		{"hair", 1, -9, 0},
		{"face", 1, 2, 1},
		{"mark", 0, 7, 0},
	};
	for (Case const & c : cases)
	{
		CharacterCustomization::Selections selections = {{CrcString(c.category), {CrcString(c.category), c.start}}};
		CharacterCustomization::stepCategory(CrcString(c.category), c.delta, m_entry, selections);
		EXPECT_EQ(selected(selections, c.category), c.expected) << c.category << " " << c.start << " " << c.delta;
	}

	CharacterCustomization::Selections selections;
	// Unselected, hair is taken as 0, so stepping by -1 wraps to 3.
	CharacterCustomization::stepCategory(CrcString("hair"), -1, m_entry, selections);
	EXPECT_EQ(selected(selections, "hair"), 3);
	// An empty category is recorded at 0; a category the class lacks is not recorded.
	CharacterCustomization::stepCategory(CrcString("empty"), 1, m_entry, selections);
	EXPECT_EQ(selected(selections, "empty"), 0);
	CharacterCustomization::stepCategory(CrcString("wings"), 1, m_entry, selections);
	EXPECT_EQ(selections.count(CrcString("wings")), 0u);
}

TEST_F(CharacterCustomizationTest, randomisingAlwaysChangesACategoryOfTwoOrMoreOptionsAndLeavesOneOfOne)
{
	// A fixed seed makes the fifty rounds repeat the same sequence.
	Random::setSeed(1234);
	CharacterCustomization::Selections selections;
	for (int round = 0; round < 50; ++round)
	{
		CharacterCustomization::Selections const before = selections;
		CharacterCustomization::randomizeAll(m_entry, selections);
		for (char const * const category : {"hair", "face"})
		{
			// A category not yet chosen counts as option 0 here.
			int const previous = before.count(CrcString(category)) ? selected(before, category) : 0;
			// Face, with two options, therefore flips between 0 and 1 every round.
			EXPECT_NE(selected(selections, category), previous) << category << " round " << round;
		}
		EXPECT_EQ(selected(selections, "mark"), 0);
		// Unlike stepping, randomising records no option for a category with none.
		EXPECT_EQ(selections.count(CrcString("empty")), 0u);
	}
	CharacterCustomization::randomizeCategory(CrcString("wings"), m_entry, selections);
	EXPECT_EQ(selections.count(CrcString("wings")), 0u);
}

TEST_F(CharacterCustomizationTest, preloadingKeepsEveryOptionsItemsAndTheObjectTemplatesOfTheirWearablesForTheDisplayTemplate)
{
	std::vector<std::shared_ptr<ItemTemplate const>> itemTemplates;
	std::vector<std::shared_ptr<ObjectTemplate const>> objectTemplates;
	for (char const * const name : {"item/hair_a.itm", "item/hair_b.itm", "item/hair_d.itm"})
		m_kit.writeFile(name, ItemTemplateFile().tree().toIff());
	ItemTemplateFile hat;
	// Only the hat has wearables; the hair items add no object template.
	hat.slots = {"head"};
	hat.wearables = {"wearable_hat", "wearable_plain"};
	m_kit.writeFile("item/hat.itm", hat.tree().toIff());
	ItemTemplateList::install();

	// The hat has an object template of its own for each wearer group, the display template's
	// in the second; "wearable_plain" is not in the table.
	m_kit.writeFile(WearableTable::cms_fileName,
		"wearable\thardpoint\tmodifier\tdefault\tobject/ui_mage.obt\tobject/ui_ranger.obt|object/ui_warrior.obt\n"
		"wearable_hat\thead\t\tobject/hat_default.obt\tobject/hat_mage.obt\tobject/hat_ui.obt\n");
	ProjectInitializeChain::install();
	WearableTable::install();
	WearableTable::load();

	// Both vectors hold shared pointers, which keep the loaded templates alive while the caller
	// holds them.
	CharacterCustomization::preloadAssets(m_entry, itemTemplates, objectTemplates);
	std::vector<std::string> names;
	for (std::shared_ptr<ItemTemplate const> const & itemTemplate : itemTemplates)
		names.push_back(itemTemplate->getResourceName().getStdString());
	// Item templates come in option order: the empty option adds none and the fourth adds both its
	// items.
	EXPECT_EQ(names, (std::vector<std::string>{"item/hair_a.itm", "item/hair_b.itm", "item/hair_d.itm", "item/hat.itm"}));
	ASSERT_EQ(objectTemplates.size(), 1u);
	// Of the hat's two wearables, only wearable_hat is in the table. Its template for the group
	// naming object/ui_warrior.obt is the one kept.
	EXPECT_EQ(objectTemplates[0]->getName().getStdString(), "object/hat_ui.obt");
}

TEST_F(CharacterCustomizationTest, theTablesCreationDataPreloadKeepsAnEntrysAssetsOnceInstalled)
{
	for (char const * const name : {"item/hair_a.itm", "item/hair_b.itm"})
		m_kit.writeFile(name, ItemTemplateFile().tree().toIff());
	ItemTemplateList::install();
	// One class whose "hair" category has two options, one item each.
	DataFileBuilder table;
	table.form("CHAR").form("0014").form("CLAS").chunk("DATA").str("object/warrior.obt").str("object/ui_warrior.obt").str("").str("").str("");
	table.str("Warrior").str("").i32(0).i32(0).i32(0).end();
	table.chunk("ITEM").end();
	table.form("CUST").form("CATE").chunk("DATA").str("hair").end();
	table.chunk("SUBC").str("a").str("").str("item/hair_a.itm").end().chunk("SUBC").str("b").str("").str("item/hair_b.itm").end();
	table.end().end().chunk("QEST").end().chunk("DESC").end().end().end().end();
	m_kit.writeFile(CharacterCreationTable::cms_fileName, table.toIff());
	ProjectInitializeChain::install();
	CharacterCreationTable::install();
	// Running every initialize entry loads the table written above.
	for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
		ProjectInitializeChain::runEntry(i);
	ASSERT_EQ(CharacterCreationTable::getNumberOfEntries(), 1);

	// Who holds each item template besides the list: one more once the preload keeps it.
	auto holders = [](char const * const name) { return ItemTemplateList::fetch(CrcString(name)).use_count(); };
	long const listed = holders("item/hair_a.itm");
	CharacterCreationTable::preloadCreationData(0);
	// Before the hook is installed, preloading keeps nothing.
	EXPECT_EQ(holders("item/hair_a.itm"), listed);

	CharacterCustomization::installCreationDataPreload();
	for (int const outside : {-1, 1})
		CharacterCreationTable::preloadCreationData(outside);
	EXPECT_EQ(holders("item/hair_a.itm"), listed);
	// Preloaded twice, the entry's assets are kept once.
	CharacterCreationTable::preloadCreationData(0);
	CharacterCreationTable::preloadCreationData(0);
	EXPECT_EQ(holders("item/hair_a.itm"), listed + 1);
	// Both items of the entry's options are kept alike.
	EXPECT_EQ(holders("item/hair_b.itm"), holders("item/hair_a.itm"));
}

TEST_F(CharacterCustomizationTest, anIconCacheFetchesEachNameOnce)
{
	GraphicsInstalls::installTextures(nullptr);
	ImageAtlasList::install();
	IconList::install();
	IconListCache cache;
	std::shared_ptr<Icon const> const first = cache.fetch(CrcString("icon/missing.icn"));
	// The missing icon is the default icon, with one warning.
	EXPECT_EQ(m_errors.warnings().size(), 1u);
	// The second fetch of the name comes from the cache: same icon, no new warning.
	EXPECT_EQ(cache.fetch(CrcString("icon/missing.icn")), first);
	EXPECT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_EQ(cache.getNumberOfIcons(), 1);
	// A second name adds an entry of its own, though the missing name already resolved to the
	// default icon.
	cache.fetch(CrcString("icon/default.icn"));
	EXPECT_EQ(cache.getNumberOfIcons(), 2);
}

TEST_F(CharacterCustomizationTest, eachItemsRequirementTextStaysItsOwn)
{
	ProjectInitializeChain::install();
	ClientGameConfig::install();
	runProjectInitializeChain();
	// Level 0 is met by an object that answers no level; level 2 is not.
	ItemTemplateFile file;
	file.level = 0;
	m_kit.writeFile("item/sword.itm", file.tree().toIff());
	file.level = 2;
	m_kit.writeFile("item/shield.itm", file.tree().toIff());
	ItemTemplateList::install();
	std::shared_ptr<Object> const player = std::make_shared<Object>();
	std::shared_ptr<ItemTemplate const> const sword = ItemTemplateList::fetch(CrcString("item/sword.itm"));
	std::shared_ptr<ItemTemplate const> const shield = ItemTemplateList::fetch(CrcString("item/shield.itm"));

	// Held as the callers hold it: a text kept from the first call must not become the second's.
	std::string const & swordText = ItemRequirementsText::get(sword, player);
	std::string const & shieldText = ItemRequirementsText::get(shield, player);
	// Both colour markups, printed only when a check fails.
	std::string const markups = ClientGameConfig::getRequirementMetColor() + "|" + ClientGameConfig::getRequirementUnmetColor();
	// Each text is its colour markup followed by "Level N{#}".
	EXPECT_EQ(swordText, ClientGameConfig::getRequirementMetColor() + "Level 0{#}") << markups;
	EXPECT_EQ(shieldText, ClientGameConfig::getRequirementUnmetColor() + "Level 2{#}") << markups;
	// A null object or a null item template gives an empty text.
	EXPECT_EQ(ItemRequirementsText::get(sword, std::shared_ptr<Object>()), "");
	EXPECT_EQ(ItemRequirementsText::get(std::shared_ptr<ItemTemplate const>(), player), "");
}
