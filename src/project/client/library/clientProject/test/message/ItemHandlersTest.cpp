// The item and loadout handlers end to end: frames written by hand by the test zone server
// reach a live session model; each row names the events on the session and on the objects, the
// equip effects on the wearers and the notices and chat lines, and then what the object holds.
#include "ItemHandlersTestKit.h"

using namespace ItemHandlersTestKitNamespace;

namespace ItemHandlersTestNamespace
{
	// The frames, what the log gains, and then what the object holds.
	struct ItemRow
	{
		char const * what;
		std::vector<ZoneFrame> frames;
		std::vector<std::string> heard;
		uint32 objectId;
		std::string holds;
	};

	class ItemHandlersTest : public ItemHandlersFixture
	{
	protected:
		// Rows run in order on one session with no reset between them, so each row's holds is what
		// every earlier row has left behind.
		void expectItemRows(std::vector<ItemRow> const & rows)
		{
			for (ItemRow const & row : rows)
			{
				// Labels every failure inside this iteration with the row's what text.
				SCOPED_TRACE(row.what);
				// The whole log is compared, so a missing, extra or reordered event fails the row,
				// and an empty heard list asserts that nothing fired at all.
				EXPECT_EQ(exchange(row.frames), row.heard);
				// The object's id must name an existing object with an inventory property, because
				// items() dereferences both without checking.
				EXPECT_EQ(items(row.objectId), row.holds);
			}
		}
	};
}

using namespace ItemHandlersTestNamespace;

// ======================================================================

TEST_F(ItemHandlersTest, theEquipRequestsAnswerEquipsWhatThePlayerCarriesAndDressesOthersFromTheTemplate)
{
	// Three carried items are made first, and their create events are taken by this exchange, not
	// by the rows. For the player, the equip frame's template is not used: the first row sends the
	// helm template yet equips Sword/id01, the carried item with that id.
	exchange({itemCreate(9, 0x01, "item/sword.itm"), itemCreate(9, 0x02, "item/axe.itm"), itemCreate(9, 0x03, "item/potion.itm")});
	// The expected inventory lists Potion/id03 before Sword/id01, so it is not kept in id order.
	// When the greatsword takes both hand and offhand, Sword and then Shield are unequipped, which
	// is the order in which they were worn.
	expectItemRows({
		{"the player equips the carried item with that id", {itemEquip(9, 0x01, "item/helm.itm")},
			{"9:equip effects Sword", "session:EquipmentChangedEvent(9)"}, 9, "inventory [Axe/id02,Potion/id03] equipped [Sword/id01] recoverable []"},
		{"an id the player does not carry: nothing happens and nothing fires", {itemEquip(9, 0x07, "item/sword.itm")}, {}, 9,
			"inventory [Axe/id02,Potion/id03] equipped [Sword/id01] recoverable []"},
		{"a carried item of the same slot displaces the worn one", {itemEquip(9, 0x02, "item/axe.itm")},
			{"9:unequip effects Sword", "9:equip effects Axe", "session:EquipmentChangedEvent(9)"}, 9, "inventory [Potion/id03,Sword/id01] equipped [Axe/id02] recoverable []"},
		{"an item without slots stays carried and still takes effect", {itemEquip(9, 0x03, "item/potion.itm")},
			{"9:equip effects Potion", "session:EquipmentChangedEvent(9)"}, 9, "inventory [Potion/id03,Sword/id01] equipped [Axe/id02] recoverable []"},
		{"another object: the item is made from the template and worn", {itemEquip(10, 0x11, "item/sword.itm"), itemEquip(10, 0x12, "item/shield.itm")},
			{"10:equip effects Sword", "session:EquipmentChangedEvent(10)", "10:equip effects Shield", "session:EquipmentChangedEvent(10)"}, 10,
			"inventory [] equipped [Sword/id11,Shield/id12] recoverable []"},
		{"a two-slot item displaces both, in the order they were worn", {itemEquip(10, 0x13, "item/greatsword.itm")},
			{"10:unequip effects Sword", "10:unequip effects Shield", "10:equip effects Greatsword", "session:EquipmentChangedEvent(10)"}, 10,
			"inventory [Sword/id11,Shield/id12] equipped [Greatsword/id13] recoverable []"},
		{"another object's template that no file has: nothing", {itemEquip(10, 0x14, "item/unknown.itm")}, {}, 10,
			"inventory [Sword/id11,Shield/id12] equipped [Greatsword/id13] recoverable []"},
		{"an unknown object: nothing", {itemEquip(77, 0x15, "item/sword.itm")}, {}, 10,
			"inventory [Sword/id11,Shield/id12] equipped [Greatsword/id13] recoverable []"},
	});
}

TEST_F(ItemHandlersTest, createDestroyAndUnequipKeepThePlayersInventoryAndOnlyWhatOthersWear)
{
	// Four creates and then four recoverable destroys, against the kit's history of 3: id21 is
	// dropped and the list reads newest first, [24,23,22].
	std::vector<ZoneFrame> fourRecoverable;
	// The ids run from 0x21 to 0x24 and stay far below the top of unsigned char, so the loop
	// cannot wrap.
	for (unsigned char id = 0x21; id <= 0x24; ++id)
		fourRecoverable.push_back(itemCreate(9, id, "item/potion.itm"));
	for (unsigned char id = 0x21; id <= 0x24; ++id)
		fourRecoverable.push_back(itemDestroy(9, id, true));
	// The rows show the three create flags following the source: 0 (the default) sets the first, 1
	// the second, 2 the third, and 7 sets none. The giver's name comes last and is empty unless
	// given.
	expectItemRows({
		{"another object's new item is announced twice, the session first, and not kept", {itemCreate(10, 0x05, "item/axe.itm", 1, "Bo")},
			{"session:ReceivedItemEvent(10,Axe/id05,false,true,false,Bo)", "10:ReceivedItemEvent(10,Axe/id05,false,true,false,Bo)"}, 10,
			"inventory [] equipped [] recoverable []"},
		{"a source other than the three reads as none of them", {itemCreate(9, 0x06, "item/sword.itm", 7)},
			{"session:ReceivedItemEvent(9,Sword/id06,false,false,false,)", "9:ReceivedItemEvent(9,Sword/id06,false,false,false,)"}, 9,
			"inventory [Sword/id06] equipped [] recoverable []"},
		{"destroyed as recoverable", {itemDestroy(9, 0x06, true)}, {"session:ItemDestroyedEvent()"}, 9, "inventory [] equipped [] recoverable [Sword/id06]"},
		{"the player's item of a recoverable id leaves that list and joins the sorted inventory", {itemCreate(9, 0x07, "item/potion.itm", 2), itemCreate(9, 0x06, "item/sword.itm")},
			{"session:ReceivedItemEvent(9,Potion/id07,false,false,true,)", "9:ReceivedItemEvent(9,Potion/id07,false,false,true,)",
				"session:ReceivedItemEvent(9,Sword/id06,true,false,false,)", "9:ReceivedItemEvent(9,Sword/id06,true,false,false,)"}, 9,
			"inventory [Potion/id07,Sword/id06] equipped [] recoverable []"},
		{"a full recoverable list drops its oldest and puts the newest first", fourRecoverable,
			{"session:ReceivedItemEvent(9,Potion/id21,true,false,false,)", "9:ReceivedItemEvent(9,Potion/id21,true,false,false,)",
				"session:ReceivedItemEvent(9,Potion/id22,true,false,false,)", "9:ReceivedItemEvent(9,Potion/id22,true,false,false,)",
				"session:ReceivedItemEvent(9,Potion/id23,true,false,false,)", "9:ReceivedItemEvent(9,Potion/id23,true,false,false,)",
				"session:ReceivedItemEvent(9,Potion/id24,true,false,false,)", "9:ReceivedItemEvent(9,Potion/id24,true,false,false,)",
				"session:ItemDestroyedEvent()", "session:ItemDestroyedEvent()", "session:ItemDestroyedEvent()", "session:ItemDestroyedEvent()"}, 9,
			"inventory [Potion/id07,Sword/id06] equipped [] recoverable [Potion/id24,Potion/id23,Potion/id22]"},
		{"destroyed without the flag: gone", {itemDestroy(9, 0x07, false)}, {"session:ItemDestroyedEvent()"}, 9,
			"inventory [Sword/id06] equipped [] recoverable [Potion/id24,Potion/id23,Potion/id22]"},
		{"an equipped item's destroy changes nothing and fires nothing", {itemEquip(9, 0x06, "item/sword.itm"), itemDestroy(9, 0x06, true)},
			{"9:equip effects Sword", "session:EquipmentChangedEvent(9)"}, 9, "inventory [] equipped [Sword/id06] recoverable [Potion/id24,Potion/id23,Potion/id22]"},
		{"the player's unequip without the flag: no line, the item carried again", {itemUnequip(9, 0x06, false)},
			{"9:unequip effects Sword", "session:EquipmentChangedEvent(9)"}, 9, "inventory [Sword/id06] equipped [] recoverable [Potion/id24,Potion/id23,Potion/id22]"},
		{"an item not worn is not unequipped", {itemUnequip(9, 0x06, true)}, {}, 9, "inventory [Sword/id06] equipped [] recoverable [Potion/id24,Potion/id23,Potion/id22]"},
		{"the player's unequip for unmet requirements: the line among the notices, not in the chat", {itemEquip(9, 0x06, "item/sword.itm"), itemUnequip(9, 0x06, true)},
			{"9:equip effects Sword", "session:EquipmentChangedEvent(9)", "9:unequip effects Sword",
				"session:SystemMessageEvent(Sword{#} unequipped, requirements no longer met.,true,false)", "session:EquipmentChangedEvent(9)",
				"notice:Sword{#} unequipped, requirements no longer met.@" + std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch)}, 9,
			"inventory [Sword/id06] equipped [] recoverable [Potion/id24,Potion/id23,Potion/id22]"},
		{"another object's unequip shows nothing and drops the item", {itemEquip(10, 0x08, "item/helm.itm"), itemUnequip(10, 0x08, true)},
			{"10:equip effects Helm", "session:EquipmentChangedEvent(10)", "10:unequip effects Helm", "session:EquipmentChangedEvent(10)"}, 10,
			"inventory [] equipped [] recoverable []"},
	});
	// The unequip notice earlier reaches the notices and a system message only; no row adds a chat
	// line.
	EXPECT_EQ(m_model->getChatLines().size(), 0u);
}

TEST_F(ItemHandlersTest, aRecoverableListOfNoEntriesKeepsNothing)
{
	// Replaces the kit's history size of 3 with 0 before any frame is sent, and keeps two
	// loadouts.
	SharedGameConfigKit().set(cms_removedItemHistorySize, 0).set(cms_numberOfLoadouts, 2).load(m_data);
	exchange({itemCreate(9, 0x01, "item/sword.itm")});
	// With a history of 0, the destroy still fires its event, but nothing is kept.
	expectItemRows({{"destroyed as recoverable", {itemDestroy(9, 0x01, true)}, {"session:ItemDestroyedEvent()"}, 9, "inventory [] equipped [] recoverable []"}});
}

TEST_F(ItemHandlersTest, answersConfirmationsAndLoadoutNames)
{
	uint32_t const sword = wireTypeId("item/sword.itm");
	uint32_t const smith = wireTypeId("vendor/smith.vnd");
	// A confirmation frame holds the item template id, then the vendor id, then one byte for the
	// platinum flag.
	auto confirmation = [](uint32_t const itemTemplate, uint32_t const vendor, bool const platinum) {
		return ZoneFrame{"ItemPurchaseConfirmationWindow", WireBuilder().u32(itemTemplate).u32(vendor).u8(platinum ? 1 : 0).bytes()};
	};
	// The trade response's u32 after the flag does not appear in the event. In the last row both
	// ids name known files, but in swapped roles, so nothing fires.
	expectRows({
		{"the give and purchase answers pass their flag on", {ZoneFrame{"ItemTradeResponse", WireBuilder().u8(1).u32(0).bytes()}, ZoneFrame{"ItemPurchaseResponse", WireBuilder().u8(0).bytes()}},
			{"session:ItemGiveResponseEvent(true)", "session:ItemPurchaseResponseEvent(false)"}},
		{"a confirmation names the template and the vendor", {confirmation(sword, smith, true)},
			{"session:ItemPurchaseConfirmationWindowMessageEvent(item/sword.itm,vendor/smith.vnd,true)"}},
		{"an unknown vendor or template: nothing", {confirmation(sword, wireTypeId("vendor/none.vnd"), false), confirmation(wireTypeId("item/none.itm"), smith, false),
			confirmation(smith, sword, false)}, {}},
	});

	// Negative indices go out as their unsigned bit pattern, so -1 is sent as 0xFFFFFFFF.
	auto loadoutName = [](int32_t const index, std::string const & name) { return ZoneFrame{"LoadoutName", WireBuilder().u32(static_cast<uint32_t>(index)).str(name).bytes()}; };
	InventoryProperty::Handle const inventory(object(9));
	// Naming a loadout fires no event. With two loadouts configured, only indices 0 and 1 are
	// stored; 2, -1 and INT32_MIN are dropped without failing, and a later frame for index 0 is
	// not overwritten by them.
	EXPECT_TRUE(exchange({loadoutName(1, "PvP"), loadoutName(0, "Farm"), loadoutName(-1, "minus"), loadoutName(2, "past"), loadoutName(INT32_MIN, "min")}).empty());
	EXPECT_EQ(inventory.getLoadoutName(0), "Farm");
	EXPECT_EQ(inventory.getLoadoutName(1), "PvP");
	// Asking for an index outside the loadouts gives an empty name.
	EXPECT_EQ(inventory.getLoadoutName(2), "");
	EXPECT_EQ(inventory.getLoadoutName(-1), "");
}

// Objects without an inventory property end each handler as an unknown object does.
TEST_F(ItemHandlersTest, anObjectWithoutAnInventoryChangesNothingAndFiresNothing)
{
	// Creature 11 has no inventory property. The same create that fires two events for object 10
	// fires none here.
	std::vector<ZoneFrame> const frames = {itemCreate(11, 0x01, "item/sword.itm"), itemEquip(11, 0x01, "item/sword.itm"), itemUnequip(11, 0x01, true), itemDestroy(11, 0x01, true)};
	EXPECT_EQ(exchange(frames), std::vector<std::string>());

	// A player without one: the loadout's name goes nowhere, and nothing fails.
	object(9).removeProperty(object(9).getProperty(InventoryProperty::getClassPropertyId()));
	std::vector<ZoneFrame> const playerFrames = {itemCreate(9, 0x02, "item/sword.itm"), itemEquip(9, 0x02, "item/sword.itm"),
		ZoneFrame{"LoadoutName", WireBuilder().u32(0).str("PvP").bytes()}};
	// Even the create fires nothing on the session, unlike a create for a player that does have an
	// inventory.
	EXPECT_EQ(exchange(playerFrames), std::vector<std::string>());
	// The LoadoutName frame did not give the player a new inventory property.
	EXPECT_FALSE(InventoryProperty::Handle(object(9)).isValid());
}

// The session's questions about the player's items are answered from the inventory.
TEST_F(ItemHandlersTest, theSessionsInventoryQuestionsAreAnsweredFromTheProperty)
{
	// After this, the sword is carried and the helm is equipped.
	exchange({itemCreate(9, 0x01, "item/sword.itm"), itemCreate(9, 0x02, "item/helm.itm"), itemEquip(9, 0x02, "item/helm.itm")});
	EXPECT_TRUE(InventoryInterface::holdsItemOfTemplate(object(9), CrcString("item/sword.itm")));
	// An equipped item counts as held, as the helm shows.
	EXPECT_TRUE(InventoryInterface::holdsItemOfTemplate(object(9), CrcString("item/helm.itm")));
	EXPECT_FALSE(InventoryInterface::holdsItemOfTemplate(object(9), CrcString("item/axe.itm")));
	// The count is 1 because the equipped helm is left out.
	EXPECT_EQ(InventoryInterface::getNumberOfInventoryItems(object(9)), 1);
	// An object without an inventory property gives false and 0 rather than failing.
	EXPECT_FALSE(InventoryInterface::holdsItemOfTemplate(object(11), CrcString("item/sword.itm")));
	EXPECT_EQ(InventoryInterface::getNumberOfInventoryItems(object(11)), 0);
}
