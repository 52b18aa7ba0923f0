// The crafting pages of the status screen over the helpers' test session: a profession file
// of the test's recipes over the kit's carried swords and helms, the combine and purchase
// requests reaching the loopback zone server, and the platinum confirmation window.
#include "CharacterPagesTestKit.h"

#include "shared/ui/CraftingUiHelper.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"

#include "shared/crafting/CraftingProfessionList.h"
#include "shared/message/CraftingMessages.h"

#include "shared/core/Crc.h"
#include "shared/userInterface/UiStateRegistry.h"
#include "shared/window/WindowManager.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/StoreKitFiles.h"

namespace CraftingUiHelperTestNamespace
{
	using namespace StatusPagesTestKitNamespace;

	// Two rows per recipe page and per component page, so the four recipes fill two pages and
	// three component slots spill onto a second page; SetUp writes them to data integers 9 and 8.
	int32 const cs_recipePageSize = 2;
	int32 const cs_componentPageSize = 2;
	// The tab-separated header row that openProfession puts before every test's rows.
	char const * const cs_craftingHeading = "schematic\tproduct\tcostType\tcost\tcomponents\n";

	class CraftingUiHelperTest : public StatusPagesFixture
	{
	protected:
		// Writes an empty 480 by 320 page for the confirmation window, two icons and one item
		// template per name before the base SetUp; only Ore carries an icon, which the slots test
		// reads back as "ore".
		void SetUp() override
		{
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile(ItemPurchaseConfirmationWindow::cms_pageName, page.toXml());
			m_data.writeFile("icon/default.icn", CharacterPagesTestKitNamespace::iconFile("default"));
			m_data.writeFile("icon/ore.icn", CharacterPagesTestKitNamespace::iconFile("ore"));
			for (char const * const name : {"Ore", "Schematic 1", "Product 1", "Product 2", "Product 3", "Product 4"})
			{
				ItemTemplateFile file;
				file.name = name;
				file.description = std::string(name) + " of the kit";
				if (std::string(name) == "Ore")
					file.icon = "icon/ore.icn";
				// The file name follows from the item name: "Schematic 1" becomes
				// "item/schematic_1.itm" once spaces turn to underscores and letters to lower
				// case.
				std::string fileName = std::string("item/") + name + ".itm";
				std::replace(fileName.begin(), fileName.end(), ' ', '_');
				std::transform(fileName.begin(), fileName.end(), fileName.begin(), [](char const c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
				m_data.writeFile(fileName, file.tree().toIff());
			}
			StatusPagesFixture::SetUp();
			CraftingProfessionList::install();
			// Ten data integers: index 3 is the shared page size, 8 and 9 the component and recipe
			// page sizes, and the rest stay 0; the pages are "menu", "inventory" and "crafting".
			std::vector<int32_t> integers(10, 0);
			integers[3] = cs_pageSize;
			integers[8] = cs_componentPageSize;
			integers[9] = cs_recipePageSize;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "inventory", "crafting"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
		}

		// The status screen opened with a parameter over a profession of these rows
		// (schematic, product, cost type, cost, components).
		StatusWindow & openProfession(char const * const fileName, std::string const & rows, std::string const & argument = std::string())
		{
			// The parameter defaults to the file written; a non-empty argument replaces it, so a
			// test can write one profession and hand the screen another name.
			m_data.writeFile(fileName, cs_craftingHeading + rows);
			StatusWindow * const window = new StatusWindow(m_settings, m_model, m_player, std::string(), "crafting", argument.empty() ? fileName : argument, CrcString());
			// Pending work is drained before the screen is handed back, so a test reads its labels
			// at once.
			drain();
			return *window;
		}

		static CraftingUiHelper & craftingOf(StatusWindow & status)
		{
			return helperOf<CraftingUiHelper>(status);
		}

		// Reads every recipe's product name across pages: row i % 2 of the current page, paging
		// down each time i starts a new page (i = 2 pages down and reads row 0). It expects the
		// list to start on its first page and leaves it on the last.
		static std::vector<std::string> productNames(StatusWindow & status)
		{
			std::vector<std::string> names;
			for (int32 i = 0; i < number(status, "crafting|recipeCount"); ++i)
			{
				// Page by page: the rows are page-relative.
				if (i > 0 && i % cs_recipePageSize == 0)
					send(status, "crafting|ProductPageDown");
				names.push_back(text(status, "crafting|productName_" + std::to_string(i % cs_recipePageSize)));
			}
			return names;
		}

		// The two page-ups bring the view back to the first page from up to two pages in; then the
		// slots are read page by page as productNames reads recipes, and the view is left on the
		// last page.
		static std::vector<std::string> slotNames(StatusWindow & status)
		{
			std::vector<std::string> names;
			send(status, "crafting|ComponentPageUp");
			send(status, "crafting|ComponentPageUp");
			for (int32 j = 0; j < number(status, "crafting|componentCount"); ++j)
			{
				if (j > 0 && j % cs_componentPageSize == 0)
					send(status, "crafting|ComponentPageDown");
				names.push_back(text(status, "crafting|componentName_" + std::to_string(j % cs_componentPageSize)));
			}
			return names;
		}

		// The tests read 0 while the recipe list shows and 1 once a product is selected.
		static int32 modeState()
		{
			return UiStateRegistry::getStateIndex(CrcString("-crafting:mode"));
		}
	};

TEST_F(CraftingUiHelperTest, recipesThePlayerCanMakeComeFirstAndOnlyCarriedItemsCount)
{
	makePackedPlayer();
	// R1 lacks its schematic, R3 a component; R2 and R4 are covered by carried items.
	StatusWindow & status = openProfession("crafting/order.crf",
		"item/schematic_1.itm\titem/product_1.itm\tgold\t10\titem/helm_0.itm\n"
		"item/sword_00.itm\titem/product_2.itm\tgold\t10\titem/helm_0.itm\n"
		"item/sword_01.itm\titem/product_3.itm\tgold\t10\titem/ore.itm\n"
		"item/sword_02.itm\titem/product_4.itm\tgold\t10\titem/helm_1.itm\n");
	EXPECT_TRUE(craftingOf(status).isCraftingMode());
	EXPECT_EQ(modeState(), 0);
	// Makeable recipes R2 and R4 come first, then R1 and R3, each group in the file's order.
	EXPECT_EQ(productNames(status), (std::vector<std::string>{"Product 2", "Product 4", "Product 1", "Product 3"}));
	// productNames left the second page showing; paging up returns to the first, whose row 1 is
	// Product 4.
	send(status, "crafting|ProductPageUp");
	EXPECT_TRUE(flag(status, "crafting|canMakeRecipe_1"));
	EXPECT_FALSE(flag(status, "crafting|canMakeRecipe_2")) << "past the page's rows, a recipe of the next page";
	send(status, "crafting|ProductPageDown");
	// The second page is the last; a further page-down leaves it showing, so row 0 is still
	// Product 1, which lacks its schematic.
	EXPECT_FALSE(flag(status, "crafting|productCanPageDown"));
	send(status, "crafting|ProductPageDown");
	EXPECT_FALSE(flag(status, "crafting|canMakeRecipe_0"));
	EXPECT_FALSE(flag(status, "crafting|canMakeRecipe_5")) << "outside the list";

	struct Case
	{
		char const * components;
		bool canMake;
	};
	// Sword 03 is the schematic; one Sword 04 is carried, the blade is worn.
	Case const cases[] = {
		{"item/sword_04.itm", true},
		{"\"item/sword_04.itm,item/sword_04.itm\"", false},
		{"item/worn_blade.itm", false},
		{"\"item/sword_04.itm,item/helm_5.itm\"", true},
	};
	int index = 0;
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.components);
		// Each case writes and opens its own profession file.
		std::string const file = "crafting/make_" + std::to_string(index++) + ".crf";
		StatusWindow & one = openProfession(file.c_str(), std::string("item/sword_03.itm\titem/product_1.itm\tgold\t10\t") + c.components + "\n");
		send(one, "crafting|SelectProduct_0");
		EXPECT_EQ(flag(one, "crafting|canCombine"), c.canMake);
		EXPECT_EQ(flag(one, "crafting|canMakeRecipe_0"), c.canMake);
	}
	// A second Sword 04 makes the pair.
	InventoryProperty::Handle(*m_player).addItem(CrcString("item/sword_04.itm"), kitItemId(900));
	StatusWindow & pair = openProfession("crafting/pair.crf", "item/sword_03.itm\titem/product_1.itm\tgold\t10\t\"item/sword_04.itm,item/sword_04.itm\"\n");
	send(pair, "crafting|SelectProduct_0");
	EXPECT_TRUE(flag(pair, "crafting|canCombine"));
}

// Schematic S (Sword 05) and component B (Helm 3) carried, component A (Ore) not.
TEST_F(CraftingUiHelperTest, theSlotsListTheMissingNamesFirstAndFollowTheItemsThePlayerReceives)
{
	makePackedPlayer();
	StatusWindow & status = openProfession("crafting/slots.crf", "item/sword_05.itm\titem/product_1.itm\tplatinum\t7\t\"item/ore.itm,item/helm_3.itm\"\n");
	// Nothing is selected yet, so there are no slots.
	EXPECT_EQ(number(status, "crafting|componentCount"), 0);
	send(status, "crafting|SelectProduct_0");
	EXPECT_EQ(modeState(), 1);
	EXPECT_EQ(number(status, "crafting|recipeIndex"), 0);
	EXPECT_EQ(text(status, "crafting|productName"), "Product 1");
	EXPECT_EQ(text(status, "crafting|productDescription"), "Product 1 of the kit");
	EXPECT_EQ(text(status, "crafting|schematicName"), "Sword 05");
	// Cost type "platinum" with 7: purchasable for platinum and not for gold.
	EXPECT_EQ(number(status, "crafting|schematicPurchaseCost"), 7);
	EXPECT_TRUE(flag(status, "crafting|schematicOwned"));
	EXPECT_TRUE(flag(status, "crafting|schematicPurchasable"));
	EXPECT_TRUE(flag(status, "crafting|schematicPlatinumPurchasable"));
	EXPECT_FALSE(flag(status, "crafting|schematicGoldPurchasable"));
	// The missing Ore comes first, then the schematic and the carried Helm 3: three slots, so the
	// third is on page two.
	EXPECT_EQ(slotNames(status), (std::vector<std::string>{"Ore", "Sword 05", "Helm 3"}));
	// slotNames left page two showing; this goes back to the first.
	send(status, "crafting|ComponentPageUp");
	EXPECT_TRUE(status.getImage(CrcString("crafting|componentIcon_0")));
	EXPECT_EQ(CharacterPagesTestKitNamespace::labelOf(status.getImage(CrcString("crafting|componentIcon_0"))), "ore");
	struct Row
	{
		int32 row;
		bool exists;
		bool has;
		bool schematic;
	};
	// Row 0 is the Ore slot, not held; row 1 is Sword 05, held and the schematic.
	for (Row const & r : {Row{0, true, false, false}, Row{1, true, true, true}})
	{
		std::string const tail = std::to_string(r.row);
		EXPECT_EQ(flag(status, "crafting|componentSlotExists_" + tail), r.exists) << r.row;
		EXPECT_EQ(flag(status, "crafting|hasComponent_" + tail), r.has) << r.row;
		EXPECT_EQ(flag(status, "crafting|componentSlotIsSchematic_" + tail), r.schematic) << r.row;
	}
	// Page two holds only Helm 3 in row 0, and row 1 has no slot.
	send(status, "crafting|ComponentPageDown");
	EXPECT_TRUE(flag(status, "crafting|hasComponent_0")) << "Helm 3 on the second page";
	EXPECT_FALSE(flag(status, "crafting|componentSlotExists_1"));
	EXPECT_FALSE(flag(status, "crafting|canCombine"));

	// Ore arrives: another object's arrival changes nothing, the player's rebuilds the slots.
	std::shared_ptr<Item> const ore = InventoryProperty::Handle(*m_player).addItem(CrcString("item/ore.itm"), kitItemId(901));
	// The event for another object leaves the missing list at one name; only the player's own
	// event rebuilds the slots, after which nothing is missing and the schematic leads, then the
	// components in the recipe's order.
	std::shared_ptr<Object> const other = makeOther();
	ASSERT_TRUE(other);
	ReceivedItemEvent::get().fire(*m_session, other, ore, false, false, false, std::string());
	EXPECT_EQ(craftingOf(status).getMissingNames().size(), 1u);
	ReceivedItemEvent::get().fire(*m_session, m_player, ore, false, false, false, std::string());
	EXPECT_TRUE(craftingOf(status).getMissingNames().empty());
	EXPECT_EQ(slotNames(status), (std::vector<std::string>{"Sword 05", "Ore", "Helm 3"}));
	EXPECT_TRUE(flag(status, "crafting|canCombine"));

	// Opening the page again shows the list; the product's labels stay.
	status.switchPage("crafting");
	EXPECT_EQ(number(status, "crafting|recipeIndex"), -1);
	EXPECT_EQ(modeState(), 0);
	EXPECT_EQ(text(status, "crafting|productName"), "Product 1");
}

TEST_F(CraftingUiHelperTest, combiningWaitsForTheAnswerAndSchematicsAreBoughtByTheirCurrency)
{
	makePackedPlayer();
	StatusWindow & status = openProfession("crafting/buy.crf",
		"item/sword_00.itm\titem/product_1.itm\tgold\t50\titem/helm_0.itm\n"
		"item/schematic_1.itm\titem/product_2.itm\tplatinum\t5\titem/helm_1.itm\n"
		"item/sword_01.itm\titem/product_3.itm\t\t0\titem/helm_2.itm\n");
	// A reference into the helper's request state; the test writes 0 itself to clear it between
	// steps instead of waiting for an answer.
	int32 & busy = *craftingOf(status).getRequestState();
	// The profession's id is the CRC of its file name, the first u32 of every request payload.
	uint32 const profession = Crc::calculate("crafting/buy.crf");

	// With no recipe selected, Combine sends nothing.
	send(status, "crafting|Combine");
	EXPECT_TRUE(receivedNamed("CraftingCombineRequest").empty()) << "no recipe selected";
	send(status, "crafting|SelectProduct_0");
	send(status, "crafting|Combine");
	EXPECT_EQ(busy, CraftingUiHelper::cms_combinePending);
	// A second Combine while pending sends no second request: only one payload is read.
	send(status, "crafting|Combine");
	std::vector<std::string> const combined = payloadsNamed("CraftingCombineRequest");
	EXPECT_EQ(combined, std::vector<std::string>{WireBuilder().u32(profession).u32(Crc::calculate("item/sword_00.itm")).bytes()});
	// The combine answer clears the request state back to 0.
	CraftingCombineResponseEvent::get().fire(*m_session, true);
	EXPECT_EQ(busy, 0);

	// Gold: at once, busy 1, whatever the gold.
	EXPECT_TRUE(flag(status, "crafting|canAffordSchematic")) << "1234 gold for 50";
	send(status, "crafting|PurchaseSchematic");
	EXPECT_EQ(busy, CraftingUiHelper::cms_purchasePending);
	EXPECT_EQ(payloadsNamed("CraftingPurchaseSchematicRequest"), std::vector<std::string>{WireBuilder().u32(profession).u32(Crc::calculate("item/sword_00.itm")).bytes()});
	send(status, "crafting|PurchaseSchematic");
	EXPECT_TRUE(receivedNamed("CraftingPurchaseSchematicRequest").empty()) << "busy";
	busy = 0;

	// Platinum, listed last (the player cannot make it): the confirmation first; No leaves
	// everything, Yes marks busy and sends.
	send(status, "crafting|ProductPageDown");
	send(status, "crafting|SelectProduct_0");
	EXPECT_FALSE(flag(status, "crafting|canAffordSchematic")) << "no platinum";
	// Recorded to check that the confirmation lies above it and that it is on top again once the
	// confirmation closes.
	Window * const beneath = WindowManager::getTopWindow();
	send(status, "crafting|PurchaseSchematic");
	ItemPurchaseConfirmationWindow * confirmation = dynamic_cast<ItemPurchaseConfirmationWindow *>(WindowManager::getTopWindow());
	ASSERT_TRUE(confirmation);
	ASSERT_NE(static_cast<Window *>(confirmation), beneath);
	EXPECT_EQ(busy, 0);
	EXPECT_TRUE(receivedNamed("CraftingPurchaseSchematicRequest").empty());
	confirmation->processUiEvent(CrcString("purchaseConfirmation|No"), 1.0f);
	EXPECT_EQ(busy, 0);
	EXPECT_TRUE(receivedNamed("CraftingPurchaseSchematicRequest").empty());
	// The window closes at the next update.
	WindowManager::alter(0.0f);
	EXPECT_EQ(WindowManager::getTopWindow(), beneath);
	send(status, "crafting|PurchaseSchematic");
	confirmation = dynamic_cast<ItemPurchaseConfirmationWindow *>(WindowManager::getTopWindow());
	ASSERT_TRUE(confirmation);
	// Yes marks the request pending and sends the platinum recipe's schematic, schematic_1.
	confirmation->processUiEvent(CrcString("purchaseConfirmation|Yes"), 1.0f);
	EXPECT_EQ(busy, CraftingUiHelper::cms_purchasePending);
	EXPECT_EQ(payloadsNamed("CraftingPurchaseSchematicRequest"), std::vector<std::string>{WireBuilder().u32(profession).u32(Crc::calculate("item/schematic_1.itm")).bytes()});
	busy = 0;

	// Not for sale: nothing.
	send(status, "crafting|ProductPageUp");
	send(status, "crafting|SelectProduct_1");
	EXPECT_FALSE(flag(status, "crafting|schematicPurchasable"));
	send(status, "crafting|PurchaseSchematic");
	EXPECT_TRUE(receivedNamed("CraftingPurchaseSchematicRequest").empty());
	EXPECT_EQ(busy, 0);
}

// Without a player nothing can be made, yet a free schematic is affordable.
TEST_F(CraftingUiHelperTest, withoutAPlayerAFreeSchematicIsStillAffordable)
{
	// No makePackedPlayer here, so the screen has no player; cost type "free" makes the schematic
	// affordable anyway.
	StatusWindow & status = openProfession("crafting/free.crf", "item/sword_00.itm\titem/product_1.itm\tfree\t0\titem/helm_0.itm\n");
	send(status, "crafting|SelectProduct_0");
	EXPECT_TRUE(flag(status, "crafting|schematicFree"));
	EXPECT_TRUE(flag(status, "crafting|canAffordSchematic"));
	EXPECT_FALSE(flag(status, "crafting|canCombine"));
	EXPECT_FALSE(flag(status, "crafting|schematicOwned"));
	EXPECT_EQ(number(status, "crafting|componentCount"), 0);
}

// The parameter may come from a server: a name leaving the data is refused and the helper
// stays empty; a parameter of another kind leaves it empty too.
TEST_F(CraftingUiHelperTest, aParameterLeavingTheDataLeavesTheHelperEmpty)
{
	makePackedPlayer();
	// "crafting/../x.crf" leaves the data's crafting names and "vendor/given.vnd" is of another
	// kind; the file written stays crafting/refused.crf, so only the argument differs.
	for (char const * const argument : {"crafting/../x.crf", "vendor/given.vnd"})
	{
		SCOPED_TRACE(argument);
		StatusWindow & status = openProfession("crafting/refused.crf", "item/sword_00.itm\titem/product_1.itm\tgold\t1\titem/helm_0.itm\n", argument);
		CraftingUiHelper & crafting = craftingOf(status);
		EXPECT_FALSE(crafting.isCraftingMode());
		EXPECT_FALSE(crafting.getProfession());
		EXPECT_EQ(number(status, "crafting|recipeCount"), 0);
		send(status, "crafting|SelectProduct_0");
		send(status, "crafting|Combine");
		EXPECT_TRUE(receivedNamed("CraftingCombineRequest").empty());
		// Each pass closes its screen before the next opens.
		WindowManager::removeAllWindows();
	}
}

// The kit's menu opens its crafting page on a new status screen given the kit's profession,
// which lists the two recipes; a tapped recipe shows its schematic and its missing
// components, and the schematic is bought for gold from the page.
TEST_F(CraftingUiHelperTest, theKitMenuOpensTheCraftingPageWhichListsTheKitsTwoRecipes)
{
	char const * argument = nullptr;
	// Finds the kit menu's crafting button, checks its page file and keeps the argument it opens
	// the page with.
	for (ClientGameKitFiles::StatusMenuPage const & page : ClientGameKitFiles::getStatusMenuPages())
		if (std::string(page.name) == "crafting")
		{
			EXPECT_STREQ(page.pageFile, ClientGameKitFiles::cms_statusCraftingPageName);
			argument = page.argument;
		}
	ASSERT_STREQ(argument, StoreKitFiles::cms_kitCraftingProfessionName);
	// The kit's profession and the items it names.
	std::string const profession = StoreKitFiles::makeKitCraftingProfession();
	// Copies from the kit the profession file itself and every item file whose name occurs in the
	// profession's text.
	for (StarterDataKit::File const & file : StarterDataKit::getFiles())
		if (std::string_view(file.fileName) == argument || (std::string_view(file.fileName).starts_with("item/") && profession.find(file.fileName) != std::string::npos))
			m_data.writeFile(file.fileName, file.contents());
	std::vector<int32_t> integers(18, 0);
	integers[3] = cs_pageSize;
	// Four rows per component and recipe page; the constants are offset by 2 into the integers, as
	// the kit's other settings index them.
	integers[GameSettings::DI_craftingComponentPageSize - 2] = 4;
	integers[GameSettings::DI_craftingRecipePageSize - 2] = 4;
	useKitPages({{"menu", ClientGameKitFiles::cms_statusMenuPageName}, {"crafting", ClientGameKitFiles::cms_statusCraftingPageName}}, integers);
	makePackedPlayer();
	StatusWindow & menu = openStatusPage(m_player, "menu");

	// Tapping opens a new status screen on top, while the menu is left transitioning.
	tapControl(menu, "Page_crafting");
	ASSERT_TRUE(menu.isTransitioning());
	StatusWindow * const opened = dynamic_cast<StatusWindow *>(WindowManager::getTopWindow());
	ASSERT_TRUE(opened);
	StatusWindow & status = *opened;
	EXPECT_EQ(status.getPageName(), "crafting");
	EXPECT_EQ(status.getPageArgument(), argument);
	EXPECT_TRUE(craftingOf(status).isCraftingMode());
	EXPECT_EQ(number(status, "crafting|recipeCount"), 2);
	EXPECT_EQ(text(status, "crafting|productName_0"), "Warblade");
	EXPECT_EQ(text(status, "crafting|productName_1"), "Storm lantern");
	// Past the two recipes, a row's name reads empty.
	EXPECT_EQ(text(status, "crafting|productName_2"), "");
	EXPECT_TRUE(isShown(status, "Recipe_1"));
	EXPECT_FALSE(isShown(status, "Makeable_0")) << "nothing the recipes need is carried";
	EXPECT_FALSE(isShown(status, "RecipesDown"));

	tapControl(status, "Recipe_0");
	EXPECT_EQ(number(status, "crafting|recipeIndex"), 0);
	EXPECT_EQ(text(status, "crafting|productName"), "Warblade");
	EXPECT_EQ(text(status, "crafting|schematicName"), "Leather cap");
	EXPECT_EQ(number(status, "crafting|schematicPurchaseCost"), 20);
	// Nothing is carried, so the schematic and both swords are all missing: three slots on a page
	// of four, none owned, and Combine hidden.
	EXPECT_EQ(text(status, "crafting|componentName_0"), "Leather cap");
	EXPECT_EQ(text(status, "crafting|componentName_1"), "Sword");
	EXPECT_EQ(text(status, "crafting|componentName_2"), "Sword");
	EXPECT_TRUE(isShown(status, "Component_2"));
	EXPECT_FALSE(isShown(status, "Component_3"));
	EXPECT_FALSE(isShown(status, "Owned_0"));
	EXPECT_FALSE(isShown(status, "Combine"));
	ASSERT_TRUE(isShown(status, "BuySchematic")) << "20 gold of 1234";
	tapControl(status, "BuySchematic");
	// The payload is the CRC of the profession's name, then the CRC of storefront item 3's file
	// name, the recipe's schematic.
	EXPECT_EQ(payloadsNamed("CraftingPurchaseSchematicRequest"), std::vector<std::string>{WireBuilder().u32(Crc::calculate(argument)).u32(Crc::calculate(StoreKitFiles::cms_storefrontItems[3].fileName)).bytes()});
}
}
