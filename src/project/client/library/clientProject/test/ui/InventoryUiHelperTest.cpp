// The inventory's labels and commands as the heads-up display and the status screen host
// them, over a session whose player carries fourteen swords and six helms and wears a blade;
// what the commands send reaches the loopback zone server.
#include "UiHelperTestKit.h"

#include "shared/game/SessionEvents.h"
#include "shared/window/SellConfirmationWindow.h"
#include "shared/ui/StashUiHelper.h"
#include "shared/ui/TradeUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"

#include "shared/inventory/ItemTemplateList.h"

// The tests stay in the file's namespace: the kit's names must not meet the other files' in a
// unity batch.
namespace InventoryUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	class InventoryUiHelperTest : public UiHelperHostFixture
	{
	protected:
		// The two hosts of the player's own inventory, each on the main-hand category.
		std::vector<UiParameterInterface *> openBothHosts()
		{
			makePackedPlayer();
			HudWindow & hud = openHud();
			StatusWindow & status = openStatus(m_player);
			std::vector<UiParameterInterface *> hosts{&hud, &status};
			for (UiParameterInterface * const host : hosts)
				send(*host, "inventory|EquipCategory_mainhand");
			return hosts;
		}

		std::string equipRequestIdOf(char const * const wireName)
		{
			std::vector<WireFrame> const sent = receivedNamed(wireName);
			return sent.size() == 1 ? sent[0].payload : "sent " + std::to_string(sent.size());
		}
	};

TEST_F(InventoryUiHelperTest, theListsLabelsPageSelectAndDescribeOnBothHosts)
{
	std::vector<UiParameterInterface *> const hosts = openBothHosts();
	// What opening the world view says of the files this session lacks is not the helpers'.
	size_t const quiet = m_errors.warnings().size();
	for (UiParameterInterface * const host : hosts)
	{
		SCOPED_TRACE(host == &m_window->getHudWindow() ? "heads-up display" : "status screen");
		InventoryUiHelper & inventory = inventoryOf(*host);
		EXPECT_EQ(number(*host, "inventory|categoryItemCount"), cs_swordCount);
		EXPECT_EQ(text(*host, "inventory|categoryItemName_2"), "Sword 02");

		// Page 1 of eight: row 2 is index 10; a row past the list names nothing.
		send(*host, "inventory|CategoryItemPageDown");
		ASSERT_EQ(inventory.getPage(), 1);
		EXPECT_EQ(text(*host, "inventory|categoryItemName_2"), "Sword 10");
		EXPECT_EQ(text(*host, "inventory|categoryItemName_6"), "");
		EXPECT_FALSE(flag(*host, "inventory|categoryItemCanPageDown"));
		EXPECT_TRUE(flag(*host, "inventory|categoryItemCanPageUp"));
		// The last page keeps its place.
		send(*host, "inventory|CategoryItemPageDown");
		EXPECT_EQ(inventory.getPage(), 1);

		// A row selects by page, the plain command by its index on any page.
		send(*host, "inventory|categoryItemSelected_3");
		EXPECT_EQ(number(*host, "inventory|categoryItemIndex"), 11);
		EXPECT_TRUE(flag(*host, "inventory|categoryItemSelected_3"));
		send(*host, "inventory|SelectCategoryItem_2");
		EXPECT_EQ(number(*host, "inventory|categoryItemIndex"), 2);
		EXPECT_FALSE(flag(*host, "inventory|categoryItemSelected_2")) << "row 2 of page 1 is index 10";
		EXPECT_EQ(text(*host, "inventory|categorySelectedItemName"), "Sword 02");
		EXPECT_EQ(number(*host, "inventory|categorySelectedItemLiquidationValue"), 12);
		EXPECT_TRUE(flag(*host, "inventory|categorySelectedItemSellable"));
		EXPECT_TRUE(flag(*host, "inventory|categorySelectedItemTradable"));

		// The current category again changes nothing.
		send(*host, "inventory|EquipCategory_mainhand");
		EXPECT_EQ(inventory.getPage(), 1);
		EXPECT_EQ(inventory.getSelection(), 2);

		// The worn blade selected: the selected-item labels describe it, but it is for no
		// sale, trade or stash.
		send(*host, "inventory|categoryEquippedItemSelected");
		EXPECT_EQ(text(*host, "inventory|categorySelectedItemName"), "Worn blade");
		EXPECT_EQ(text(*host, "inventory|categorySelectedItemDescription"), "Worn blade of the kit");
		EXPECT_EQ(text(*host, "inventory|categoryEquippedItemName"), "Worn blade");
		EXPECT_NE(text(*host, "inventory|categorySelectedItemRequirements"), "");
		EXPECT_TRUE(flag(*host, "inventory|inventoryItemSelected"));
		EXPECT_TRUE(flag(*host, "inventory|categoryEquippedItemSelected"));
		for (char const * const label : {"inventory|categorySelectedItemSellable", "inventory|categorySelectedItemTradable", "inventory|categorySelectedItemStashable"})
			EXPECT_FALSE(flag(*host, label)) << label;
		EXPECT_EQ(inventory.getSelectedItem(), nullptr);
		ASSERT_TRUE(inventory.getSelectedItemTemplate());
		EXPECT_EQ(inventory.getSelectedItemTemplate()->getName(), "Worn blade");

		// An empty category: nothing to page to.
		send(*host, "inventory|EquipCategory_chest");
		EXPECT_TRUE(flag(*host, "inventory|categoryEmpty"));
		EXPECT_FALSE(flag(*host, "inventory|categoryItemCanPageDown"));
		send(*host, "inventory|CategoryItemPageDown");
		EXPECT_EQ(inventory.getPage(), 0);
		EXPECT_EQ(text(*host, "inventory|categoryEquippedItemName"), "");

		// The category test by names: an empty tail is the category of the items without slots.
		EXPECT_TRUE(flag(*host, "inventory|equipCategory_head|chest"));
		EXPECT_FALSE(flag(*host, "inventory|equipCategory_"));
		send(*host, "inventory|equipCategory_");
		EXPECT_TRUE(flag(*host, "inventory|equipCategory_"));
		EXPECT_TRUE(flag(*host, "inventory|categoryEmpty")) << "the trinkets are recoverable, not carried";
	}
	EXPECT_EQ(m_errors.warnings().size(), quiet) << testing::PrintToString(m_errors.warnings());
}

// The list is kept between requests, but any change of the carried items shows at once, within
// the same frame.
TEST_F(InventoryUiHelperTest, theListFollowsTheCarriedItemsAtOnce)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	send(hud, "inventory|EquipCategory_head");
	ASSERT_EQ(number(hud, "inventory|categoryItemCount"), cs_helmCount);
	InventoryProperty::Handle inventory(*m_player);
	std::shared_ptr<Item> const helm = inventory.addItem(CrcString("item/helm_0.itm"), UniqueId::create());
	EXPECT_EQ(number(hud, "inventory|categoryItemCount"), cs_helmCount + 1);
	EXPECT_EQ(text(hud, "inventory|categoryItemName_6"), "Helm 0");
	inventory.equip(helm);
	EXPECT_EQ(number(hud, "inventory|categoryItemCount"), cs_helmCount);
	EXPECT_EQ(text(hud, "inventory|categoryEquippedItemName"), "Helm 0");
	inventory.removeItem(inventory.getInventoryItem(0), false);
	EXPECT_EQ(number(hud, "inventory|categoryItemCount"), cs_helmCount - 1);
	EXPECT_EQ(text(hud, "inventory|categoryItemName_0"), "Helm 1");
}

TEST_F(InventoryUiHelperTest, withoutAPlayerEveryLabelKeepsItsDefaultButTheSlotsAreFifty)
{
	HudWindow & hud = openHud();
	size_t const quiet = m_errors.warnings().size();
	EXPECT_EQ(number(hud, "inventory|itemCountMaximum"), 50);
	EXPECT_EQ(number(hud, "inventory|itemCountCurrent"), 0);
	EXPECT_EQ(number(hud, "inventory|categoryItemCount"), 0);
	EXPECT_TRUE(flag(hud, "inventory|categoryEmpty"));
	EXPECT_FALSE(flag(hud, "inventory|full"));
	EXPECT_EQ(text(hud, "inventory|categoryItemName_0"), "");
	// The display's potions are 0 until the player answers.
	EXPECT_TRUE(flag(hud, "inventory|healthPotionsEmpty"));
	send(hud, "inventory|SelectCategoryItem_0");
	send(hud, "inventory|EquipSelected");
	EXPECT_TRUE(receivedNamed("ItemEquipRequest").empty());
	EXPECT_EQ(m_errors.warnings().size(), quiet) << testing::PrintToString(m_errors.warnings());
}

TEST_F(InventoryUiHelperTest, equipUnequipAndRecoverSendTheirItemsIdsToTheZone)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	drain();
	send(hud, "inventory|EquipCategory_mainhand");
	send(hud, "inventory|SelectCategoryItem_4");
	send(hud, "inventory|EquipSelected");
	// Sword 04 is the fifth item of the kit.
	EXPECT_EQ(equipRequestIdOf("ItemEquipRequest"), itemId(5));
	send(hud, "inventory|Unequip");
	EXPECT_EQ(equipRequestIdOf("ItemUnequipRequest"), itemId(static_cast<uint32>(cs_swordCount + cs_helmCount + 1)));

	EXPECT_EQ(number(hud, "inventory|recoverableItemCount"), 2);
	EXPECT_EQ(text(hud, "inventory|recoverableItemName_1"), "Trinket 1");
	send(hud, "inventory|SelectRecoverableItem_1");
	EXPECT_TRUE(flag(hud, "inventory|recoverableItemSelected"));
	EXPECT_EQ(number(hud, "inventory|recoverableSelectedItemCost"), 6);
	send(hud, "inventory|RecoverSelectedItem");
	EXPECT_EQ(equipRequestIdOf("ItemRecoverRequest"), itemId(static_cast<uint32>(kitItems().size())));
	EXPECT_EQ(number(hud, "inventory|recoverableItemIndex"), -1);
	// Nothing selected: nothing to recover.
	send(hud, "inventory|RecoverSelectedItem");
	EXPECT_TRUE(receivedNamed("ItemRecoverRequest").empty());
}

TEST_F(InventoryUiHelperTest, aPendingRequestOrAnotherAvatarHoldsTheRequestsBackAndTheRequirementsAreTheAvatars)
{
	makePackedPlayer();
	std::shared_ptr<Object> const other = makeOther();
	ASSERT_TRUE(other);
	StatusWindow & own = openStatus(m_player);
	send(own, "inventory|EquipCategory_mainhand");
	send(own, "inventory|SelectCategoryItem_1");
	own.setRequestState(StatusWindow::RS_give);
	for (char const * const command : {"inventory|EquipSelected", "inventory|Unequip"})
		send(own, command);
	send(own, "inventory|SelectRecoverableItem_0");
	send(own, "inventory|RecoverSelectedItem");
	EXPECT_TRUE(received().empty());
	own.setRequestState(StatusWindow::RS_none);
	send(own, "inventory|EquipSelected");
	EXPECT_EQ(equipRequestIdOf("ItemEquipRequest"), itemId(2));

	// Sword 03 asks for strength 3: too much for the player, not for the other player.
	EXPECT_FALSE(flag(own, "inventory|categoryItemEquippable_3"));
	EXPECT_TRUE(flag(own, "inventory|categoryItemReqFail_3"));
	EXPECT_TRUE(flag(own, "inventory|categoryItemEquippable_2"));
	EXPECT_FALSE(flag(own, "inventory|categoryItemReqFail_2"));

	StatusWindow & inspected = openStatus(other);
	send(inspected, "inventory|EquipCategory_mainhand");
	EXPECT_TRUE(flag(inspected, "inventory|categoryItemEquippable_2"));
	EXPECT_FALSE(flag(inspected, "inventory|categoryItemReqFail_3"));
	EXPECT_FALSE(flag(inspected, "inventory|categoryItemEquippable_3")) << "equippable is the player's own test";
	send(inspected, "inventory|SelectCategoryItem_3");
	std::string const requirements = text(inspected, "inventory|categorySelectedItemRequirements");
	EXPECT_NE(requirements.find(ClientGameConfig::getRequirementMetColor() + "3 "), std::string::npos) << requirements;
	EXPECT_EQ(requirements.find(ClientGameConfig::getRequirementUnmetColor()), std::string::npos) << requirements;
	for (char const * const command : {"inventory|EquipSelected", "inventory|Unequip", "inventory|LiquidateSelected"})
		send(inspected, command);
	EXPECT_TRUE(received().empty());
	EXPECT_STRNE(WindowManager::getTopWindow()->getName(), "SellConfirmationWindow");
}

TEST_F(InventoryUiHelperTest, aPotionWaitsOneCooldownFromTheStartAndPressedTwiceWithinItSendsOne)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	drain();
	float const cooldown = ClientGameConfig::getInventoryTimerSeconds();
	ASSERT_GT(cooldown, 0.2f);
	update(hud, 0.1f);
	EXPECT_EQ(number(hud, "inventory|playerHealthPotions"), 5);
	EXPECT_EQ(number(hud, "inventory|playerManaPotions"), 6);
	send(hud, "inventory|UseHealthPotion");
	EXPECT_TRUE(receivedNamed("UseHealthPotion").empty()) << "the first press waits a whole cooldown";
	update(hud, cooldown - 0.1f);
	send(hud, "inventory|UseHealthPotion");
	send(hud, "inventory|UseHealthPotion");
	std::vector<WireFrame> const sent = receivedNamed("UseHealthPotion");
	EXPECT_EQ(sent.size(), 1u);
	// The mana potion keeps its own timer.
	send(hud, "inventory|UseManaPotion");
	EXPECT_EQ(receivedNamed("UseManaPotion").size(), 1u);
	update(hud, cooldown);
	send(hud, "inventory|UseHealthPotion");
	EXPECT_EQ(receivedNamed("UseHealthPotion").size(), 1u);
}

TEST_F(InventoryUiHelperTest, theSelectionClearsOnAChangeOfThePlayersEquipmentAndClearsTheStashAndTradeSelections)
{
	makePackedPlayer();
	StatusWindow & status = openStatus(m_player);
	send(status, "inventory|EquipCategory_head");
	send(status, "status|UncategorizedStashSelectItem_0");
	send(status, "status|CategorizedStashSelectItem_0");
	ASSERT_EQ(status.getStashUiHelper().getUncategorizedSelection(), 0);
	send(status, "status|TradeTheirsSelectItem_0");
	send(status, "inventory|categoryItemSelected_1");
	EXPECT_EQ(status.getTradeUiHelper().getSelectedItemTemplate(), nullptr);
	EXPECT_EQ(status.getStashUiHelper().getUncategorizedSelection(), -1);
	EXPECT_EQ(status.getStashUiHelper().getCategorizedSelection(), -1);
	ASSERT_TRUE(status.getInventoryUiHelper().getSelectedItem());
	EXPECT_EQ(status.getInventoryUiHelper().getSelectedItem()->getItemTemplate()->getName(), "Helm 1");

	// Another object's equipment leaves it; the player's clears it.
	EquipmentChangedEvent::get().fire(*m_session, cs_playerId + 1);
	EXPECT_EQ(status.getInventoryUiHelper().getSelection(), 1);
	EquipmentChangedEvent::get().fire(*m_session, cs_playerId);
	EXPECT_EQ(status.getInventoryUiHelper().getSelection(), -1);
}

TEST_F(InventoryUiHelperTest, liquidatingOpensTheSaleConfirmationWithTheItemsFigures)
{
	makePackedPlayer();
	StatusWindow & status = openStatus(m_player);
	send(status, "inventory|EquipCategory_mainhand");
	// The worn item is not for sale.
	send(status, "inventory|categoryEquippedItemSelected");
	send(status, "inventory|LiquidateSelected");
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "StatusWindow");

	send(status, "inventory|SelectCategoryItem_7");
	send(status, "inventory|LiquidateSelected");
	SellConfirmationWindow const * const sale = dynamic_cast<SellConfirmationWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(sale);
	EXPECT_EQ(sale->getSession(), m_model);
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(sale->getItemId().getBytes()), 16), itemId(8));
	EXPECT_EQ(sale->getItemName(), "Sword 07");
	EXPECT_EQ(sale->getItemDescription(), "Sword 07 of the kit");
	EXPECT_EQ(sale->getItemRequirements(), text(status, "inventory|categorySelectedItemRequirements"));
	EXPECT_EQ(sale->getItemModifications(), text(status, "inventory|categorySelectedItemModifications"));
	EXPECT_EQ(sale->getLiquidationValue(), 17);
	// Nothing is sold before the player confirms.
	frame();
	EXPECT_EQ(WindowManager::getTopWindow(), sale);
	EXPECT_TRUE(receivedNamed("ItemDestroyRequest").empty());
}

// A confirmed purchase sets the display's purchase state to 1 for good; the inventory has a
// pending integer of its own, so equipping still goes out.
TEST_F(InventoryUiHelperTest, afterAConfirmedPurchaseOnTheDisplayEquippingStillWorks)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	drain();
	*hud.getPurchasingUiHelper()->getPurchaseState() = 1;
	ASSERT_EQ(*hud.getPurchaseState(), 1);
	send(hud, "inventory|EquipCategory_head");
	send(hud, "inventory|SelectCategoryItem_0");
	send(hud, "inventory|EquipSelected");
	EXPECT_EQ(equipRequestIdOf("ItemEquipRequest"), itemId(static_cast<uint32>(cs_swordCount + 1)));
}

// The rows' answers are kept from request to request and from frame to frame; each change of
// what they are made of shows at the next request: within a frame the selection, the page, the
// category and the carried items, at the next frame the player's requirement values.
TEST_F(InventoryUiHelperTest, theRowsKeptShowEveryChangeOfWhatTheyAreMadeOf)
{
	std::vector<UiParameterInterface *> const hosts = openBothHosts();
	// Each host drops the first helm.
	int32 dropped = 0;
	for (UiParameterInterface * const host : hosts)
	{
		SCOPED_TRACE(host == &m_window->getHudWindow() ? "heads-up display" : "status screen");
		send(*host, "inventory|CategoryItemPageUp");
		send(*host, "inventory|ClearSelectedItem");
		Os::incrementFrameNumber();
		ASSERT_EQ(text(*host, "inventory|categoryItemName_2"), "Sword 02");
		ASSERT_FALSE(flag(*host, "inventory|categoryItemSelected_2"));

		send(*host, "inventory|SelectCategoryItem_2");
		EXPECT_TRUE(flag(*host, "inventory|categoryItemSelected_2")) << "the selection";
		send(*host, "inventory|categoryEquippedItemSelected");
		EXPECT_FALSE(flag(*host, "inventory|categoryItemSelected_2")) << "the worn item selected";
		send(*host, "inventory|CategoryItemPageDown");
		EXPECT_EQ(text(*host, "inventory|categoryItemName_2"), "Sword 10") << "the page";
		send(*host, "inventory|EquipCategory_head");
		EXPECT_EQ(text(*host, "inventory|categoryItemName_2"), "Helm " + std::to_string(2 + dropped)) << "the category";
		// Carried items sort by name: the helms come first.
		InventoryProperty::Handle inventory(*m_player);
		inventory.removeItem(inventory.getInventoryItem(0), false);
		++dropped;
		EXPECT_EQ(text(*host, "inventory|categoryItemName_2"), "Helm " + std::to_string(2 + dropped)) << "the carried items";
		send(*host, "inventory|EquipCategory_mainhand");

		// Sword 03 asks for strength 3; the player's strength is read at each frame.
		EXPECT_FALSE(flag(*host, "inventory|categoryItemEquippable_3"));
		EXPECT_TRUE(flag(*host, "inventory|categoryItemReqFail_3"));
		m_statistics.statistics.setStatistic(StatisticData::cms_strength, cs_swordRequiredStrength);
		Os::incrementFrameNumber();
		EXPECT_TRUE(flag(*host, "inventory|categoryItemEquippable_3")) << "the player's statistics";
		EXPECT_FALSE(flag(*host, "inventory|categoryItemReqFail_3"));
		m_statistics.statistics.setStatistic(StatisticData::cms_strength, 0.0f);
		Os::incrementFrameNumber();
		EXPECT_FALSE(flag(*host, "inventory|categoryItemEquippable_3"));
		EXPECT_TRUE(flag(*host, "inventory|categoryItemReqFail_3"));
	}
}

// The status screen of another avatar tests that avatar's requirements, read at each frame;
// equippable stays the player's test.
TEST_F(InventoryUiHelperTest, theRowsKeptForAnotherAvatarFollowItsRequirementValues)
{
	makePackedPlayer();
	std::shared_ptr<Object> const other = makeOther();
	ASSERT_TRUE(other);
	StatusWindow & inspected = openStatus(other);
	send(inspected, "inventory|EquipCategory_mainhand");
	Os::incrementFrameNumber();
	EXPECT_FALSE(flag(inspected, "inventory|categoryItemReqFail_3"));
	EXPECT_FALSE(flag(inspected, "inventory|categoryItemEquippable_3"));
	m_otherStatistics.statistics.setStatistic(StatisticData::cms_strength, 0.0f);
	Os::incrementFrameNumber();
	EXPECT_TRUE(flag(inspected, "inventory|categoryItemReqFail_3")) << "the avatar's statistics";
	m_statistics.statistics.setStatistic(StatisticData::cms_strength, cs_swordRequiredStrength);
	Os::incrementFrameNumber();
	EXPECT_TRUE(flag(inspected, "inventory|categoryItemEquippable_3")) << "the player's statistics";
}
}
