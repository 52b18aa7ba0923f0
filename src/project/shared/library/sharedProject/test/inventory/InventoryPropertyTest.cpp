// The inventory property and its template: ".inv" files written by hand in both versions, the
// equip and removal rules, the sort, saved state from a Mapping and baselines from bytes laid
// out by hand.
#include "../ability/AbilityEffectTestFixture.h"
#include "ItemTableTestKit.h"

#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"
#include "shared/inventory/WearableTable.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/data/Mapping.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"
#include "shared/property/DepersistEvent.h"
#include "shared/property/PropertyTemplateList.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace InventoryPropertyTestNamespace
{
	// Builds an INVN form holding one chunk named by the version, with one string per wearable.
	// For "0001" every wearable gets an extra string before and after it, and the first test
	// expects only the wearables back from that version, so the reader must step over those
	// strings. Any other version is written the same way as "0002".
	DataFileBuilder makeInventory(std::vector<std::string> const & wearables, std::string const & version = "0002")
	{
		DataFileBuilder tree;
		tree.form("INVN").chunk(version);
		for (std::string const & wearable : wearables)
		{
			if (version == "0001")
				tree.str("before", "ignored");
			tree.str(wearable, "wearable");
			if (version == "0001")
				tree.str("after", "ignored");
		}
		// The first end() closes the chunk and the second closes the form. The form must be closed
		// before toIff() or toXml() is called on the result.
		tree.end().end();
		return tree;
	}

	// Item n's id: its first byte is n.
	UniqueId id(uint8 const n)
	{
		// The array is zero-filled and only the first byte is set, so id(n) for different n in
		// 1..255 gives different ids.
		uint8 bytes[UniqueId::cms_size] = {};
		bytes[0] = n;
		return UniqueId::fromBytes(bytes);
	}

	// Gives the same bytes as id(n), as a raw string for WireBuilder. Baselines laid out by hand
	// therefore carry ids that compare equal to id(n) after unpacking.
	std::string idBytes(uint8 const n)
	{
		std::string bytes(UniqueId::cms_size, '\0');
		bytes[0] = static_cast<char>(n);
		return bytes;
	}

	// "name" of each item, by its template's display name.
	std::string names(InventoryProperty::Items const & items)
	{
		// Joins the names with single spaces and gives an empty string for an empty list. The
		// tests compare the result with an exact string, so they check the order of each list as
		// well as what it holds.
		std::string out;
		for (std::shared_ptr<Item> const & item : items)
			out += (out.empty() ? "" : " ") + item->getItemTemplate()->getName();
		return out;
	}

	// Items, one file each: name, slots, rarity, level.
	struct ItemFile
	{
		// Path the item template is written to and later fetched by as a CrcString.
		char const * fileName;
		char const * name;
		std::vector<std::string> slots;
		// Rarity name, or an empty string for none; setUpItems turns an empty name into a rarity
		// CRC of 0.
		char const * rarity;
		int32 level;
	};

	// Pike takes both hand slots. Gem, Rare, Odd, Old and Gemstone take no slot. Rare and Odd name
	// rarities from the table that setUpItems writes, and Old is the only item above level 1.
	// Gemstone starts with "Gem", which lets the sort test check a name that is a prefix of
	// another.
	ItemFile const cs_items[] = {
		{"item/sword.itm", "Sword", {"mainhand"}, "", 1},
		{"item/shield.itm", "Shield", {"offhand"}, "", 1},
		{"item/pike.itm", "Pike", {"mainhand", "offhand"}, "", 1},
		{"item/hat.itm", "Hat", {"head"}, "", 1},
		{"item/gem.itm", "Gem", {}, "", 1},
		{"item/rare.itm", "Rare", {}, "rare", 1},
		{"item/odd.itm", "Odd", {}, "odd", 1},
		{"item/old.itm", "Old", {}, "", 5},
		{"item/gemstone.itm", "Gemstone", {}, "", 1},
	};

	class InventoryPropertyTest : public AbilityEffectTestFixture::AbilityTemplateKindsTest
	{
	protected:
		void SetUp() override
		{
			// A FatalReport thrown while the files load becomes a test failure, so it does not
			// escape into gtest.
			try { setUpItems(); } catch (FatalReport const & report) { FAIL() << report.text; }
		}

		void setUpItems()
		{
			// The configuration is written before the base SetUp runs. Later tests rely on these
			// values: at most three recoverable items, and loadout names only at indexes 0 and 1.
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging({{"removedItemHistorySize", 3.0f}, {"numberOfLoadouts", 2.0f}}));
			AbilityEffectTestFixture::AbilityTemplateKindsTest::SetUp();
			// Three slots, which the items in cs_items refer to by name.
			m_kit.writeFile(EquipmentSlotTable::cms_fileName, ItemTableTestKit::makeEquipmentSlots({"mainhand", "offhand", "head"}, {}).toIff());
			// "odd" has a frequency that is not a number.
			m_kit.writeFile(ItemRarityTable::cms_fileName, ItemTableTestKit::makeRarities({{"rare", 0.25f}, {"odd", std::numeric_limits<float>::quiet_NaN()}}).toIff());
			// This wearable table has "sword" and lacks "cape", which is what the validate check
			// in the first test expects.
			m_kit.writeFile(WearableTable::cms_fileName, ItemTableTestKit::cs_swordWearables);
			ItemTableTestKit::installItemTables();
			// The default template lists no wearables, so the owner's property starts with an
			// empty base wearable list.
			m_kit.writeFile(InventoryPropertyTemplate::cms_defaultFileName, makeInventory({}).toIff());
			InventoryPropertyTemplate::install();
			for (ItemFile const & item : cs_items)
			{
				ItemTemplateFile file;
				file.name = item.name;
				file.slots = item.slots;
				// A NaN frequency still gets an ordinary rarity CRC here. Only the sort decides
				// how that rarity weighs.
				file.rarity = *item.rarity ? CrcString(item.rarity).getCrc() : 0u;
				file.level = item.level;
				// Every item gets the same armor modification, so the upgrade rules are not
				// exercised by these items.
				file.modifications = {{"armor", 1.0f}};
				m_kit.writeFile(item.fileName, file.tree().toIff());
			}
			// Template with one wearable, used as the override in the saved-state and baselines
			// tests.
			m_kit.writeFile("property/inventory/robe.inv", makeInventory({"sword"}).toIff());
			m_owner = std::make_unique<Object>();
			// property() and handle() both depend on this property being on m_owner.
			m_owner->addProperty(fetchInventory(InventoryPropertyTemplate::cms_defaultFileName)->createProperty(*m_owner));
		}

		void TearDown() override
		{
			// The owner and its property are released before the base fixture's teardown runs.
			m_owner.reset();
			AbilityEffectTestFixture::AbilityTemplateKindsTest::TearDown();
		}

		// The configuration and the tables again, as a new run of the initialize chain reads them.
		void reloadTables()
		{
			// Runs every entry of the initialize chain in order. Configuration and tables written
			// to the kit after SetUp only take effect through this call.
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
		}

		std::shared_ptr<InventoryPropertyTemplate const> fetchInventory(std::string const & name)
		{
			// dynamic_pointer_cast gives null when the file holds another kind of template, and
			// ASSERT_TRUE(read) relies on that.
			return std::dynamic_pointer_cast<InventoryPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
		}

		// A reference dynamic_cast throws std::bad_cast if the property found is not an
		// InventoryProperty.
		InventoryProperty & property() { return dynamic_cast<InventoryProperty &>(*m_owner->getProperty(InventoryProperty::getClassPropertyId())); }
		InventoryProperty::Handle handle() { return InventoryProperty::Handle(*m_owner); }

		// Goes through the handle, so the add fires the handle's events and changes the revision.
		std::shared_ptr<Item> add(char const * const fileName, uint8 const n) { return handle().addItem(CrcString(fileName), id(n)); }

		void unpack(std::string const & bytes)
		{
			// The reader covers exactly the given bytes. The truncation tests build their readers
			// by hand to pass a shorter length.
			MessageReader reader("baselines", bytes.data(), bytes.size());
			property().unpackBaselines(reader);
		}

		std::unique_ptr<Object> m_owner;
	};
}

using namespace InventoryPropertyTestNamespace;

TEST_F(InventoryPropertyTest, theTemplateReadsBothVersionsAndCreatesThePropertyOnItsObject)
{
	m_kit.writeFile("property/inventory/new.inv", makeInventory({"sword", "cape"}).toIff());
	// The old version is written as XML, so one call checks both the version and the text form.
	m_kit.writeFile("property/inventory/old.inv", makeInventory({"sword", "cape"}, "0001").toXml());
	for (char const * const name : {"property/inventory/new.inv", "property/inventory/old.inv"})
	{
		std::shared_ptr<InventoryPropertyTemplate const> const read = fetchInventory(name);
		ASSERT_TRUE(read) << name;
		EXPECT_EQ(read->getTag(), makeTag("INVN"));
		EXPECT_STREQ(read->getClassName(), "InventoryPropertyTemplate");
		ASSERT_EQ(read->getBaseWearables().size(), 2u) << name;
		EXPECT_EQ(read->getBaseWearables()[0].getStdString(), "sword");
		EXPECT_EQ(read->getBaseWearables()[1].getStdString(), "cape");
	}
	// The default file name is looked up by the form tag alone.
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("INVN")).getStdString(), "property/inventory/default.inv");
	m_kit.writeFile("property/inventory/bad.inv", makeInventory({}, "0003").toIff());
	// Any version tag other than "0001" and "0002" is expected to be fatal.
	EXPECT_FATAL(fetchInventory("property/inventory/bad.inv"), "unknown version tag 0003");

	// Only the cape is missing from the wearable table.
	m_errors.clear();
	// validate reports through warnings and does not throw. There is one message for each wearable
	// missing from the wearable table.
	fetchInventory("property/inventory/new.inv")->validate();
	EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>{"[property/inventory/new.inv] references bad wearableName [cape]"});

	InventoryProperty::Handle const inventory = handle();
	ASSERT_TRUE(inventory.isValid());
	EXPECT_EQ(inventory.getTemplateNameCrc(), CrcString("property/inventory/default.inv").getCrc());
	EXPECT_TRUE(property().getBaseWearables().empty());
	// Index 1 is inside the two configured loadouts, and a name never set reads as "".
	EXPECT_EQ(inventory.getLoadoutName(1), "");
	Object bare;
	// A handle on an object without the property answers 0 and does not fail.
	EXPECT_EQ(InventoryProperty::Handle(bare).getTemplateNameCrc(), 0u);
	EXPECT_EQ(InventoryProperty::Handle(bare).getNumberOfInventoryItems(), 0);
}

TEST_F(InventoryPropertyTest, aTwoSlotItemDisplacesBothSingleSlotItemsInEquipmentOrderWithTheirRemovalEvents)
{
	std::shared_ptr<Item> const shield = add("item/shield.itm", 1);
	std::shared_ptr<Item> const sword = add("item/sword.itm", 2);
	std::shared_ptr<Item> const pike = add("item/pike.itm", 3);
	std::shared_ptr<Item> const gem = add("item/gem.itm", 4);
	std::vector<std::string> log;
	struct Recorder
	{
		std::vector<std::string> * log;
		void added(StatisticData const &) { log->push_back("+"); }
		void removed(StatisticData const &) { log->push_back("-"); }
	} recorder{&log};
	AddItemStatisticDataEvent::get().subscribe(*m_owner, &recorder, &Recorder::added);
	RemoveItemStatisticDataEvent::get().subscribe(*m_owner, &recorder, &Recorder::removed);

	InventoryProperty::Handle inventory = handle();
	// The equipped list keeps the order of equipping.
	inventory.equip(shield);
	inventory.equip(sword);
	EXPECT_EQ(names(inventory.getEquippedItems()), "Shield Sword");
	// Pike needs both hand slots, so it displaces Shield and Sword. They return to the carried
	// list after Gem, in the order they were equipped.
	inventory.equip(pike);
	EXPECT_EQ(names(inventory.getEquippedItems()), "Pike");
	EXPECT_EQ(names(inventory.getInventoryItems()), "Gem Shield Sword");
	// A two-slot item is found by either of its slots.
	EXPECT_EQ(inventory.getEquippedItem(CrcString("offhand")), pike);
	EXPECT_EQ(inventory.getEquippedItemBySlotCrc(CrcString("head").getCrc()), nullptr);
	// A slotless item stays carried, yet the handle still fires its template's events.
	inventory.equip(gem);
	EXPECT_EQ(names(inventory.getInventoryItems()), "Gem Shield Sword");
	// The log reads: + Shield, + Sword, then for Pike two removals followed by one add, then +
	// Gem.
	EXPECT_EQ(log, (std::vector<std::string>{"+", "+", "-", "-", "+", "+"}));
	inventory.unequip(pike);
	EXPECT_EQ(names(inventory.getInventoryItems()), "Gem Shield Sword Pike");
	// Pike is already carried, so this second unequip fires nothing, and the log stays at the
	// seven entries from the first unequip.
	inventory.unequip(pike);
	EXPECT_EQ(log.size(), 7u);

	// Unlike the handle, the property itself treats equipping an item that is not carried, or
	// unequipping one that is not equipped, as fatal.
	property().equip(pike, false);
	EXPECT_FATAL(property().equip(pike, false), "tried to equip item not in inventory");
	EXPECT_FATAL(property().unequip(gem, false), "tried to unequip item which is not equipped");
	// Both subscriptions point at the local recorder, so they are removed before it leaves scope.
	AddItemStatisticDataEvent::get().unsubscribe(*m_owner, &recorder, &Recorder::added);
	RemoveItemStatisticDataEvent::get().unsubscribe(*m_owner, &recorder, &Recorder::removed);
}

TEST_F(InventoryPropertyTest, removingAddingLoadoutsAndLookUpsKeepTheirRanges)
{
	InventoryProperty::Handle inventory = handle();
	std::vector<std::shared_ptr<Item>> items;
	for (uint8 n = 1; n <= 5; ++n)
		items.push_back(add("item/gem.itm", n));
	// At most three recoverable: the newest first.
	for (size_t i = 0; i < 4; ++i)
		inventory.removeItem(items[i], true);
	ASSERT_EQ(inventory.getRecoverableItems().size(), 3u);
	EXPECT_EQ(inventory.getRecoverableItems()[0], items[3]);
	EXPECT_EQ(inventory.getRecoverableItems()[2], items[1]);
	// Recovering an item takes its id off the list.
	std::shared_ptr<Item> const back = add("item/gem.itm", 3);
	EXPECT_EQ(inventory.getRecoverableItems().size(), 2u);
	EXPECT_TRUE(inventory.hasInventoryItemWithTemplateCrc(CrcString("item/gem.itm").getCrc()));
	EXPECT_FALSE(inventory.hasInventoryItemWithTemplateCrc(CrcString("item/hat.itm").getCrc()));

	struct Case
	{
		int32 index;
		bool found;
	};
	// Two items are carried (ids 5 and 3), so only indexes 0 and 1 find an item. Both -1 and 2
	// give null.
	for (Case const & check : {Case{-1, false}, Case{0, true}, Case{1, true}, Case{2, false}})
		EXPECT_EQ(inventory.getInventoryItem(check.index) != nullptr, check.found) << check.index;

	inventory.setLoadoutName(1, "second");
	// With two loadouts, index 2 and index -1 are ignored without any report.
	inventory.setLoadoutName(2, "none");
	inventory.setLoadoutName(-1, "none");
	EXPECT_EQ(inventory.getLoadoutName(1), "second");
	EXPECT_EQ(inventory.getLoadoutName(2), "");

	// Full at as many items as the slots the owner answers.
	struct Slots
	{
		int32 slots;
		int32 answer() { return slots; }
	} slots{2};
	// The owner answers the slot count through a query. Two items in two slots is full, and one
	// more slot makes it not full.
	GetInventorySlotsQuery::get().subscribe(*m_owner, &slots, &Slots::answer);
	EXPECT_TRUE(inventory.isInventoryFull());
	slots.slots = 3;
	EXPECT_FALSE(inventory.isInventoryFull());
	GetInventorySlotsQuery::get().unsubscribe(*m_owner, &slots, &Slots::answer);
}

TEST_F(InventoryPropertyTest, theMaximumOfZeroKeepsNothingRecoverable)
{
	m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging({{"removedItemHistorySize", 0.0f}, {"numberOfLoadouts", 2.0f}}));
	// The configuration is read again so the history size of 0 applies to the next removal.
	reloadTables();
	std::shared_ptr<Item> const gem = add("item/gem.itm", 1);
	// Removed with true, yet nothing is kept, because the history size is 0.
	handle().removeItem(gem, true);
	EXPECT_EQ(handle().getNumberOfInventoryItems(), 0);
	EXPECT_TRUE(handle().getRecoverableItems().empty());
}

TEST_F(InventoryPropertyTest, aHugeLoadoutCountInTheConfigurationWarnsAndAPropertyHoldsAtMostTheBound)
{
	// The largest float below 2^31 that the kit's writer can give.
	m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging({{"numberOfLoadouts", 2147483520.0f}}));
	// The configured count is clamped to 256 with a warning.
	reloadTables();
	EXPECT_TRUE(m_errors.hasWarningContaining("SharedGameConfig: numberOfLoadouts 2147483520 is outside 0..256; 256 are used"));
	Object owner;
	// A fresh owner is used because only a property created after the reload sizes its loadouts
	// from the clamped count. m_owner's property was made with the count of 2.
	owner.addProperty(fetchInventory(InventoryPropertyTemplate::cms_defaultFileName)->createProperty(owner));
	InventoryProperty::Handle inventory(owner);
	inventory.setLoadoutName(255, "last");
	inventory.setLoadoutName(256, "past");
	EXPECT_EQ(inventory.getLoadoutName(255), "last");
	// 256 loadouts give indexes 0..255, so 256 is outside the range.
	EXPECT_EQ(inventory.getLoadoutName(256), "");
}

TEST_F(InventoryPropertyTest, theSortPutsRarerFirstThenHigherLevelThenNameAndANanFrequencyCountsAsOne)
{
	// Every item gets id 1. This test only looks at the order.
	for (char const * const name : {"item/gemstone.itm", "item/odd.itm", "item/gem.itm", "item/old.itm", "item/rare.itm", "item/sword.itm"})
		add(name, 1);
	handle().sortInventory();
	// Rare (0.25) first; the rest weigh 1.0: Old by its level, then the names by bytes.
	EXPECT_EQ(names(handle().getInventoryItems()), "Rare Old Gem Gemstone Odd Sword");
}

TEST_F(InventoryPropertyTest, savedStateReadsNumberedItemsWithoutEventsAndTakesOnlyAnInventoryOverride)
{
	struct Entry
	{
		char const * key;
		char const * id;
		char const * itemTemplate;
		int equipped;
	};
	// Builds the saved "inventory" mapping and fires it at the owner. An override of 0 leaves
	// baseWearableOverride out. A null id leaves item_id out. equipped -1 leaves "eq" out, 1
	// writes true and 0 writes false.
	auto const depersist = [this](int32 const version, std::vector<Entry> const & entries, uint32 const override)
	{
		auto inventory = std::make_shared<Mapping>();
		inventory->setInteger("version", version);
		if (override != 0)
			inventory->setInteger("baseWearableOverride", static_cast<int32>(override));
		for (Entry const & entry : entries)
		{
			auto item = std::make_shared<Mapping>();
			if (entry.id)
				item->setString("item_id", entry.id);
			item->setString("item_template", entry.itemTemplate);
			if (entry.equipped >= 0)
				item->setBoolean("eq", entry.equipped == 1);
			// Entries are keyed "itemN", and the reader stops at the first missing N.
			inventory->setMapping(entry.key, item);
		}
		Mapping saved;
		saved.setMapping("inventory", inventory);
		DepersistEvent::fire(*m_owner, saved);
	};
	int events = 0;
	struct Counter
	{
		int * events;
		void added(StatisticData const &) { ++*events; }
	} counter{&events};
	// Counts add events to check that depersisting fires none.
	AddItemStatisticDataEvent::get().subscribe(*m_owner, &counter, &Counter::added);

	m_errors.clear();
	// The braced, dashed id form reads as the same id as 32 plain hex digits.
	depersist(2, {
		{"item0", "{00000000-0000-0000-0000-000000000007}", "item/sword.itm", 1},
		// "eq" on a slotless template: it stays carried.
		{"item1", "00000000000000000000000000000008", "item/gem.itm", 1},
		// Past the gap: not read.
		{"item3", "00000000000000000000000000000009", "item/hat.itm", 1},
	}, CrcString("property/inventory/robe.inv").getCrc());
	InventoryProperty::Handle inventory = handle();
	EXPECT_EQ(names(inventory.getEquippedItems()), "Sword");
	EXPECT_EQ(names(inventory.getInventoryItems()), "Gem");
	// This is the id written as "{00000000-0000-0000-0000-000000000007}", read back equal to its
	// plain form.
	EXPECT_EQ(inventory.getEquippedItems()[0]->getId(), UniqueId("00000000000000000000000000000007"));
	EXPECT_EQ(events, 0);
	EXPECT_EQ(inventory.getTemplateNameCrc(), CrcString("property/inventory/robe.inv").getCrc());
	// Taking the override also takes that template's wearables: robe.inv lists one.
	EXPECT_EQ(property().getBaseWearables().size(), 1u);
	EXPECT_TRUE(m_errors.takeWarnings().empty());

	// An entry lacking "eq" is skipped; an override naming another kind of file is not taken.
	m_kit.writeFile("property/inventory/notinventory.inv", ItemTableTestKit::makeSlotOcclusion("head", {}).toIff());
	// The slot occlusion template is installed so notinventory.inv can be fetched as a template of
	// another kind.
	m_kit.writeFile(SlotOcclusionPropertyTemplate::cms_defaultFileName, ItemTableTestKit::makeSlotOcclusion("", {}).toIff());
	SlotOcclusionPropertyTemplate::install();
	depersist(2, {{"item0", "0000000000000000000000000000000a", "item/hat.itm", -1}, {"item1", "0000000000000000000000000000000b", "item/hat.itm", 0}}, CrcString("property/inventory/notinventory.inv").getCrc());
	// The Gem from the first call is still carried, so a second depersist adds to the inventory
	// rather than replacing it. The hat with "eq" false is carried.
	EXPECT_EQ(names(inventory.getInventoryItems()), "Gem Hat");
	EXPECT_EQ(inventory.getTemplateNameCrc(), CrcString("property/inventory/robe.inv").getCrc());

	depersist(3, {{"item0", "0000000000000000000000000000000c", "item/hat.itm", 0}}, 0);
	// An unknown version gives a warning, and none of its entries are read.
	EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>{"Tried to depersist inventory with unknown version 3"});
	EXPECT_EQ(names(inventory.getInventoryItems()), "Gem Hat");
	AddItemStatisticDataEvent::get().unsubscribe(*m_owner, &counter, &Counter::added);
}

TEST_F(InventoryPropertyTest, baselinesReadHandWrittenBytesStayAlignedPastAnUnknownCrcAndReplaceAnEarlierBlock)
{
	uint32 const sword = CrcString("item/sword.itm").getCrc();
	uint32 const hat = CrcString("item/hat.itm").getCrc();
	uint32 const gem = CrcString("item/gem.itm").getCrc();
	uint32 const rare = CrcString("item/rare.itm").getCrc();
	WireBuilder block;
	// Layout: a byte that says whether private data follows, then the template CRC. Next come the
	// equipped count (u8), the carried count (u16) and the recoverable count (u8), each followed
	// by its entries of 16 id bytes and a template CRC. Last come one string per loadout. The
	// second equipped entry names a CRC that no template has.
	block.u8(1).u32(CrcString("property/inventory/robe.inv").getCrc())
		.u8(2).raw(idBytes(1)).u32(sword).raw(idBytes(2)).u32(0x12345678u)
		.u16(3).raw(idBytes(3)).u32(gem).raw(idBytes(4)).u32(rare).raw(idBytes(5)).u32(hat)
		.u8(1).raw(idBytes(6)).u32(gem)
		.str("first").str("second");
	m_errors.clear();
	unpack(block.bytes());
	InventoryProperty::Handle inventory = handle();
	EXPECT_EQ(names(inventory.getEquippedItems()), "Sword");
	EXPECT_EQ(inventory.getEquippedItems()[0]->getId(), id(1));
	// The carried entries were written as Gem, Rare, Hat and come back as Rare, Gem, Hat. That is
	// the order the sort rule gives: rarer first, then Gem before Hat by name.
	EXPECT_EQ(names(inventory.getInventoryItems()), "Rare Gem Hat");
	EXPECT_EQ(names(inventory.getRecoverableItems()), "Gem");
	EXPECT_EQ(inventory.getLoadoutName(0), "first");
	EXPECT_EQ(inventory.getLoadoutName(1), "second");
	EXPECT_EQ(inventory.getTemplateNameCrc(), CrcString("property/inventory/robe.inv").getCrc());
	// The entry with the unknown CRC is skipped with one warning. Its bytes are still consumed, so
	// the fields after it stay aligned.
	EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>{"Unable to determine asset name for asset crc 0x12345678 (item template, baselines)"});

	// Packing writes the same bytes (the unknown entry was skipped), and they read again.
	BufferedMessageWriter writer;
	property().packBaselines(true, writer);
	WireBuilder expected;
	// Only one equipped entry remains, and the carried entries are written in their new order.
	expected.u8(1).u32(CrcString("property/inventory/robe.inv").getCrc()).u8(1).raw(idBytes(1)).u32(sword)
		.u16(3).raw(idBytes(4)).u32(rare).raw(idBytes(3)).u32(gem).raw(idBytes(5)).u32(hat)
		.u8(1).raw(idBytes(6)).u32(gem).str("first").str("second");
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()), expected.bytes());

	// A second block replaces: nothing doubles.
	unpack(expected.bytes());
	EXPECT_EQ(names(inventory.getEquippedItems()), "Sword");
	EXPECT_EQ(names(inventory.getInventoryItems()), "Rare Gem Hat");
	EXPECT_EQ(names(inventory.getRecoverableItems()), "Gem");

	// Without private data only the equipment is read, and the other lists stay.
	unpack(WireBuilder().u8(0).u32(0).u8(1).raw(idBytes(7)).u32(hat).bytes());
	EXPECT_EQ(names(inventory.getEquippedItems()), "Hat");
	EXPECT_EQ(names(inventory.getInventoryItems()), "Rare Gem Hat");
	EXPECT_EQ(inventory.getLoadoutName(0), "first");
	EXPECT_TRUE(m_errors.takeWarnings().empty());
	BufferedMessageWriter shortWriter;
	property().packBaselines(false, shortWriter);
	// Without private data: flag 1 + CRC 4 + count 1 + one 20-byte entry = 26 bytes.
	EXPECT_EQ(shortWriter.getSize(), 1u + 4u + 1u + 20u);
}

TEST_F(InventoryPropertyTest, aCountBeyondTheBytesLeftChangesNothingWithOneReport)
{
	add("item/hat.itm", 9);
	uint32 const gem = CrcString("item/gem.itm").getCrc();
	WireBuilder block;
	// A carried count of 40000 needs 800000 bytes of entries, but only three entries (60 bytes)
	// follow.
	block.u8(1).u32(0).u8(0).u16(40000);
	for (uint8 n = 1; n <= 3; ++n)
		block.raw(idBytes(n)).u32(gem);
	m_errors.clear();
	MessageReader reader("baselines", block.bytes().data(), block.bytes().size());
	property().unpackBaselines(reader);
	EXPECT_TRUE(reader.hasFailed());
	// The entries that fit are not taken either.
	EXPECT_EQ(names(handle().getInventoryItems()), "Hat");
	EXPECT_EQ(m_errors.takeWarnings().size(), 1u);
	EXPECT_TRUE(handle().getRecoverableItems().empty());
}

TEST_F(InventoryPropertyTest, aBlockShorterThanItsFieldsChangesNothingWithOneReport)
{
	uint32 const sword = CrcString("item/sword.itm").getCrc();
	uint32 const hat = CrcString("item/hat.itm").getCrc();
	uint32 const gem = CrcString("item/gem.itm").getCrc();
	WireBuilder first;
	first.u8(1).u32(CrcString("property/inventory/robe.inv").getCrc()).u8(1).raw(idBytes(1)).u32(sword)
		.u16(2).raw(idBytes(2)).u32(gem).raw(idBytes(3)).u32(hat)
		.u8(1).raw(idBytes(4)).u32(gem).str("first").str("second");
	unpack(first.bytes());
	InventoryProperty::Handle inventory = handle();
	auto const state = [&inventory]() {
		return names(inventory.getEquippedItems()) + " | " + names(inventory.getInventoryItems()) + " | " + names(inventory.getRecoverableItems()) + " | "
			+ inventory.getLoadoutName(0) + " " + inventory.getLoadoutName(1);
	};
	std::string const before = state();
	ASSERT_EQ(before, "Sword | Gem Hat | Gem | first second");

	// Six bytes of header, each entry twenty bytes, then the carried count, the recoverable
	// count and the loadout names.
	WireBuilder other;
	other.u8(1).u32(0).u8(1).raw(idBytes(7)).u32(hat)
		.u16(1).raw(idBytes(8)).u32(sword)
		.u8(1).raw(idBytes(9)).u32(hat).str("third").str("fourth");
	std::string const whole = other.bytes();
	// 6 header bytes + 20 + 2 + 20 + 1 + 20 = 69, then "third" with a 2-byte length is 7 bytes
	// (76) and "fourth" is 8 bytes, making 84.
	ASSERT_EQ(whole.size(), 84u);
	// The cut points fall in turn: at empty, inside the header, at its end, inside the equipped
	// entry, inside the carried count, inside a carried entry, at the end of the carried list,
	// inside the recoverable entry, inside the first name, and one byte short of the end.
	for (size_t const length : {size_t(0), size_t(3), size_t(6), size_t(10), size_t(27), size_t(40), size_t(48), size_t(60), size_t(72), whole.size() - 1})
	{
		SCOPED_TRACE(length);
		m_errors.clear();
		MessageReader reader("baselines", whole.data(), length);
		property().unpackBaselines(reader);
		EXPECT_TRUE(reader.hasFailed());
		// Every cut leaves all lists and names as they were, with exactly one warning.
		EXPECT_EQ(state(), before);
		EXPECT_EQ(m_errors.takeWarnings().size(), 1u);
	}
}

TEST_F(InventoryPropertyTest, aTemplateCrcOfAnotherKindOfFileWarnsAndKeepsTheTemplate)
{
	m_kit.writeFile(SlotOcclusionPropertyTemplate::cms_defaultFileName, ItemTableTestKit::makeSlotOcclusion("", {}).toIff());
	SlotOcclusionPropertyTemplate::install();
	m_kit.writeFile("property/inventory/notinventory.inv", ItemTableTestKit::makeSlotOcclusion("head", {}).toIff());
	uint32 const crc = CrcString("property/inventory/notinventory.inv").getCrc();
	m_errors.clear();
	// The CRC names a file that loads as a slot occlusion template. It is rejected with one
	// warning, and the default inventory template stays.
	unpack(WireBuilder().u8(0).u32(crc).u8(0).bytes());
	EXPECT_EQ(handle().getTemplateNameCrc(), CrcString("property/inventory/default.inv").getCrc());
	ASSERT_EQ(m_errors.takeWarnings().size(), 1u);
}

TEST_F(InventoryPropertyTest, visibleEquipmentLeavesOutItemsWithASlotHiddenByACharacterOption)
{
	InventoryProperty::Handle inventory = handle();
	std::shared_ptr<Item> const hat = add("item/hat.itm", 1);
	std::shared_ptr<Item> const sword = add("item/sword.itm", 2);
	inventory.equip(hat);
	inventory.equip(sword);
	InventoryProperty::ItemTemplates shown;
	inventory.collectVisibleEquipment(shown);
	EXPECT_EQ(shown.size(), 2u);
	// collectVisibleEquipment fills a set of templates, and the set is not cleared before it is
	// filled. Each call below clears it first.
	EXPECT_TRUE(shown.count(hat->getItemTemplate()));

	// An option named like the slot, set by default, hides the hat.
	DataFileBuilder options;
	// Character option table with one option named "head". The test's own comment says it is set
	// by default.
	options.form("COPT").chunk("0003").str("head").u32(1).i8(0).i8(0).end().end();
	m_kit.writeFile(CharacterOptionTable::cms_fileName, options.toIff());
	// The option table only takes effect once the initialize chain runs again.
	reloadTables();
	shown.clear();
	inventory.collectVisibleEquipment(shown);
	ASSERT_EQ(shown.size(), 1u);
	EXPECT_EQ(*shown.begin(), sword->getItemTemplate());
	shown.clear();
	Object bare;
	// A handle without a property adds nothing.
	InventoryProperty::Handle(bare).collectVisibleEquipment(shown);
	EXPECT_TRUE(shown.empty());
}

TEST_F(InventoryPropertyTest, anUpgradeFillsAnEmptySlotOrBeatsTheWornItemByItsRule)
{
	// Damage 2 x strength + level to 3 x strength every 2 seconds.
	AbilityTemplateFile ability;
	ability.timers = {{"global", 2.0f}};
	ability.abilityActions = [](DataFileBuilder & tree) { AbilityActionTestKit::addDamage(tree, "DAMA", "0005", false, false, 1.0f); };
	// The weak and strong weapons and the two-hand item carry this ability. Comparing them depends
	// on the damage per second it yields from the owner's strength and level.
	m_kit.writeFile("ability/item/swing.abt", ability.tree().toIff());
	struct Upgrade
	{
		char const * fileName;
		std::vector<std::string> slots;
		ItemTemplateFile::Statistics modifications;
		bool weapon;
	};
	Upgrade const files[] = {
		{"item/weak.itm", {"mainhand"}, {}, true},
		{"item/strong.itm", {"mainhand"}, {{"strength", 10.0f}}, true},
		{"item/light.itm", {"head"}, {{"armor", 2.0f}, {"strength", 9.0f}}, false},
		{"item/heavy.itm", {"head"}, {{"armor", 3.0f}}, false},
		{"item/heavyclever.itm", {"head"}, {{"armor", 3.0f}, {"intelligence", 1.0f}}, false},
		{"item/both.itm", {"mainhand", "offhand"}, {{"strength", 50.0f}}, true},
		{"item/ring.itm", {}, {{"armor", 9.0f}}, false},
	};
	for (Upgrade const & upgrade : files)
	{
		ItemTemplateFile file;
		file.slots = upgrade.slots;
		file.modifications = upgrade.modifications;
		if (upgrade.weapon)
			file.ability = "ability/item/swing.abt";
		m_kit.writeFile(upgrade.fileName, file.tree().toIff());
	}
	struct Answers
	{
		StatisticData totals;
		int32 level() { return 1; }
		StatisticData const * total() { return &totals; }
	} answers{StatisticData(5.0f, 0.0f, 0.0f)};
	GetLevelQuery::get().subscribe(*m_owner, &answers, &Answers::level);
	GetTotalStatisticDataQuery::get().subscribe(*m_owner, &answers, &Answers::total);

	InventoryProperty::Handle inventory = handle();
	auto const wear = [&](char const * const fileName, uint8 const n) { inventory.equip(add(fileName, n)); };
	auto const upgrades = [&](char const * const fileName) { return ItemTemplateList::fetch(CrcString(fileName))->isUpgradeFor(*m_owner); };
	// An empty slot makes any item with that slot an upgrade. An item with no slots never is.
	EXPECT_TRUE(upgrades("item/weak.itm")) << "an empty slot";
	EXPECT_FALSE(upgrades("item/ring.itm")) << "no slots";
	wear("item/weak.itm", 1);
	wear("item/light.itm", 2);
	// Strength 5 - 0 + 10 = 15 deals more per second than 5 with the weak weapon.
	EXPECT_TRUE(upgrades("item/strong.itm"));
	EXPECT_FALSE(upgrades("item/weak.itm"));
	// More armor wins over more strength; equal armor, any better statistic.
	EXPECT_TRUE(upgrades("item/heavy.itm"));
	wear("item/heavy.itm", 3);
	EXPECT_FALSE(upgrades("item/light.itm"));
	// Armor is equal, and the added intelligence is a better statistic, so heavyclever wins. Heavy
	// against itself has nothing better and is not an upgrade.
	EXPECT_TRUE(upgrades("item/heavyclever.itm"));
	EXPECT_FALSE(upgrades("item/heavy.itm"));
	// A shield in the off hand is another item than the weapon in the main hand.
	wear("item/shield.itm", 4);
	// Once both hand slots hold separate items, the two-hand item is expected not to count as an
	// upgrade, even with 50 strength.
	EXPECT_FALSE(upgrades("item/both.itm"));
	answers.totals = StatisticData();
	GetLevelQuery::get().unsubscribe(*m_owner, &answers, &Answers::level);
	// The totals are still answered, now as zeros. With the level query gone, the level
	// requirement decides.
	EXPECT_FALSE(upgrades("item/strong.itm")) << "level 0 misses the requirement";
	GetTotalStatisticDataQuery::get().unsubscribe(*m_owner, &answers, &Answers::total);
}

// What keeps a list of the carried items current: every change of them, and only a change,
// gives the inventory a revision no inventory had before.
TEST_F(InventoryPropertyTest, everyChangeOfTheCarriedItemsGivesARevisionNoInventoryHadBefore)
{
	InventoryProperty::Handle inventory = handle();
	// The starting revision counts as seen, so the first change must move away from it.
	std::vector<uint32> seen{inventory.getRevision()};
	auto const changed = [&seen, &inventory](char const * const what) {
		uint32 const revision = inventory.getRevision();
		// A revision counts as new only if it appears nowhere among those seen so far, not merely
		// if it differs from the last one.
		EXPECT_EQ(std::find(seen.begin(), seen.end(), revision), seen.end()) << what;
		seen.push_back(revision);
	};
	std::shared_ptr<Item> const sword = add("item/sword.itm", 1);
	changed("added");
	std::shared_ptr<Item> const gem = add("item/gem.itm", 2);
	changed("added again");
	inventory.equip(sword);
	changed("equipped");
	inventory.unequip(sword);
	changed("unequipped");
	inventory.sortInventory();
	changed("sorted");
	inventory.removeItem(gem, true);
	changed("removed");

	// Looking, renaming a loadout and a request for what is not carried change nothing.
	uint32 const before = inventory.getRevision();
	// The cast to void discards the lookup's result. Only the revision matters here.
	static_cast<void>(inventory.getInventoryItem(0));
	inventory.setLoadoutName(0, "pvp");
	// gem was already removed and sword already unequipped, so these calls find nothing to change.
	inventory.removeItem(gem, false);
	inventory.unequip(sword);
	EXPECT_EQ(inventory.getRevision(), before);

	// Another inventory's revisions are its own, and leave this one's as it was.
	Object other;
	other.addProperty(fetchInventory(InventoryPropertyTemplate::cms_defaultFileName)->createProperty(other));
	InventoryProperty::Handle otherInventory(other);
	// The new inventory's first revision must also be one this inventory never had.
	uint32 const made = otherInventory.getRevision();
	otherInventory.addItem(CrcString("item/gem.itm"), id(3));
	EXPECT_NE(otherInventory.getRevision(), made);
	for (uint32 const revision : {made, otherInventory.getRevision()})
		EXPECT_EQ(std::find(seen.begin(), seen.end(), revision), seen.end());
	EXPECT_EQ(inventory.getRevision(), before);
	EXPECT_EQ(property().getRevision(), before);
	// Without an inventory: 0.
	Object bare;
	// A handle on an object without the property gives revision 0.
	EXPECT_EQ(InventoryProperty::Handle(bare).getRevision(), 0u);
}
