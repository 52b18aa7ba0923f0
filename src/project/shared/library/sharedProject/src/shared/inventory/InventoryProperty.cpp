/*
 * Keeps an object's items in three lists (equipment, inventory and recoverable), along with the
 * loadout names and the inventory template in use, and moves items between the lists under the
 * slot rules. equip first unequips every worn item that shares a slot with the new one. Each
 * change to the lists calls touch, which gives the property a new revision from a counter shared
 * by all inventories. Baselines carry the lists as pairs of id and template CRC, with the private
 * lists sent only when privateData is set. Depersist appends items from a saved mapping. Handle
 * finds the property on an object, and every Handle call does nothing or returns an empty result
 * when the object has none.
 */
#include "shared/inventory/InventoryProperty.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/Mapping.h"
#include "shared/file/FileSystem.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"
#include "shared/property/DepersistEvent.h"
#include "shared/property/PropertyTemplateList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace InventoryPropertyNamespace
{
	char const * const cs_propertyName = "InventoryProperty";
	uint32 const cs_propertyId = Crc::calculate(cs_propertyName);
	// handleDepersist ignores a saved mapping whose "version" differs from this value.
	int32 const cs_persistVersion = 2;
	// Id and template CRC.
	size_t const cs_itemEntrySize = UniqueId::cms_size + 4;
	// Made once: every item of a baseline is looked up by its template's checksum.
	std::string const cs_itemTemplateExtension("itm");
	// Used to resolve inventory template CRCs from baselines and from baseWearableOverride.
	std::string const cs_inventoryTemplateExtension("inv");

	// Empty values returned by reference when there is no property, template or name.
	InventoryProperty::Items const cms_noItems;
	std::string const cms_noName;
	std::vector<CrcString> const cms_noNames;
	// Shared by every inventory, so that a revision names one state of one inventory.
	uint32 ms_lastRevision = 0;

	// An item without a template has no slots: it never clashes with another item, and equip
	// leaves it in the inventory.
	std::vector<CrcString> const & getSlots(Item const & item)
	{
		std::shared_ptr<ItemTemplate const> const & itemTemplate = item.getItemTemplate();
		return itemTemplate ? itemTemplate->getEquipmentSlots() : cms_noNames;
	}

	// True if any of the item's slots appears in slots.
	bool sharesSlot(Item const & item, std::vector<CrcString> const & slots)
	{
		for (CrcString const & slot : getSlots(item))
			if (std::find(slots.begin(), slots.end(), slot) != slots.end())
				return true;
		return false;
	}

	bool hasSlotCrc(Item const & item, uint32 const slotCrc)
	{
		for (CrcString const & slot : getSlots(item))
			if (slot.getCrc() == slotCrc)
				return true;
		return false;
	}

	// Returns the first non-null item with that id, or null if there is none.
	std::shared_ptr<Item> findById(InventoryProperty::Items const & items, UniqueId const & itemId)
	{
		for (std::shared_ptr<Item> const & item : items)
			if (item && item->getId() == itemId)
				return item;
		return std::shared_ptr<Item>();
	}

	bool contains(InventoryProperty::Items const & items, std::shared_ptr<Item> const & item)
	{
		return item && std::find(items.begin(), items.end(), item) != items.end();
	}

	// erase removes every copy of a pointer, so the moves below need the item to be in the list
	// exactly once.
	bool containsOnce(InventoryProperty::Items const & items, std::shared_ptr<Item> const & item)
	{
		return item && std::count(items.begin(), items.end(), item) == 1;
	}

	void erase(InventoryProperty::Items & items, std::shared_ptr<Item> const & item)
	{
		items.erase(std::remove(items.begin(), items.end(), item), items.end());
	}

	// Uses the template's resource-name CRC (0 without a template), which is the value baselines
	// send and the hasItem searches compare.
	uint32 getTemplateCrc(Item const & item)
	{
		std::shared_ptr<ItemTemplate const> const & itemTemplate = item.getItemTemplate();
		return itemTemplate ? itemTemplate->getResourceName().getCrc() : 0u;
	}

	// The sort's keys, each compared only when the earlier ones are equal.
	struct SortKey
	{
		float frequency;
		int32 level;
		std::string const * name;
	};

	// An item without a template gets frequency 1, level 0 and an empty name.
	SortKey getSortKey(Item const & item)
	{
		std::shared_ptr<ItemTemplate const> const & itemTemplate = item.getItemTemplate();
		if (!itemTemplate)
			return SortKey{1.0f, 0, &cms_noName};
		float const frequency = ItemRarityTable::getRelativeDropFrequency(itemTemplate->getRarity());
		// Not a number, the comparison would not be a strict ordering.
		return SortKey{std::isnan(frequency) ? 1.0f : frequency, itemTemplate->getLevel(), &itemTemplate->getName()};
	}

	// Rarer items (lower relative frequency) come first, then higher level, then name ascending.
	// For example, of two items with frequency 0.1, the one at level 20 comes before the one at
	// level 10.
	bool sortsBefore(SortKey const & a, SortKey const & b)
	{
		if (a.frequency != b.frequency)
			return a.frequency < b.frequency;
		if (a.level != b.level)
			return a.level > b.level;
		return *a.name < *b.name;
	}
}

using namespace InventoryPropertyNamespace;

// ======================================================================

uint32 InventoryProperty::getClassPropertyId()
{
	return cs_propertyId;
}

// One loadout name per configured loadout, or none if the configured count is negative. The
// revision comes from the shared counter, so every new inventory starts at a fresh value.
InventoryProperty::InventoryProperty(Object & owner, std::shared_ptr<InventoryPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_equipment(),
	m_inventory(),
	m_recoverable(),
	m_loadoutNames(static_cast<size_t>(std::max(0, SharedGameConfig::getNumberOfLoadouts()))),
	m_currentTemplate(propertyTemplate),
	m_revision(++ms_lastRevision)
{
	// The destructor unsubscribes with the same owner, object and handler.
	DepersistEvent::get().subscribe(owner, this, &InventoryProperty::handleDepersist);
	subscribeToBaselines();
}

InventoryProperty::~InventoryProperty()
{
	DepersistEvent::get().unsubscribe(getOwner(), this, &InventoryProperty::handleDepersist);
	unsubscribeFromBaselines();
}

uint32 InventoryProperty::getPropertyId() const { return cs_propertyId; }
char const * InventoryProperty::getPropertyName() const { return cs_propertyName; }
bool InventoryProperty::isPropertyId(uint32 const propertyId) const { return propertyId == cs_propertyId; }
bool InventoryProperty::needsAlter() const { return true; }

// Hooks called on each move or addition; they do nothing at this level.
void InventoryProperty::onItemEquipped(std::shared_ptr<Item> const &) {}
void InventoryProperty::onItemUnequipped(std::shared_ptr<Item> const &) {}
void InventoryProperty::onItemAdded(std::shared_ptr<Item> const &) {}

// ======================================================================
// The rules.

void InventoryProperty::equip(std::shared_ptr<Item> const & item, bool const fireRemovalEvents)
{
	// The item must be in the inventory exactly once. An item without slots stays in the inventory
	// without error.
	FATAL(!containsOnce(m_inventory, item), ("tried to equip item not in inventory"));
	std::vector<CrcString> const & slots = getSlots(*item);
	if (slots.empty())
		return;
	// Unequipping shortens the equipment: walk a copy.
	Items const equipped = m_equipment;
	// Every worn item that shares any slot is unequipped. For example, a new item with chest and
	// legs slots displaces both the chest item and the legs item.
	for (std::shared_ptr<Item> const & worn : equipped)
		if (worn && sharesSlot(*worn, slots))
			unequip(worn, fireRemovalEvents);
	moveToEquipment(item);
}

void InventoryProperty::unequip(std::shared_ptr<Item> const & item, bool const fireRemovalEvents)
{
	// The item goes back to the inventory. The item's own unequip runs only when fireRemovalEvents
	// is set, and depersist leaves it off.
	FATAL(!containsOnce(m_equipment, item), ("tried to unequip item which is not equipped"));
	moveToInventory(item);
	if (fireRemovalEvents)
		item->unequip(getOwner());
}

void InventoryProperty::moveToEquipment(std::shared_ptr<Item> const & item)
{
	FATAL(!containsOnce(m_inventory, item), ("tried to equip item not in inventory"));
	// The hook runs before the lists change, so it still sees the item in the inventory.
	onItemEquipped(item);
	m_equipment.push_back(item);
	// After the push the item is briefly in both lists; erase then removes it from the inventory
	// only.
	erase(m_inventory, item);
	touch();
}

void InventoryProperty::moveToInventory(std::shared_ptr<Item> const & item)
{
	FATAL(!containsOnce(m_equipment, item), ("tried to unequip item not in equipment"));
	onItemUnequipped(item);
	m_inventory.push_back(item);
	erase(m_equipment, item);
	touch();
}

void InventoryProperty::addToInventory(std::shared_ptr<Item> const & item)
{
	m_inventory.push_back(item);
	touch();
	// The hook runs after touch, so it sees the new revision.
	onItemAdded(item);
}

void InventoryProperty::sortInventory()
{
	// Each item's keys once, not at every comparison: the rarity is a table look-up.
	std::vector<std::pair<SortKey, std::shared_ptr<Item>>> keyed;
	keyed.reserve(m_inventory.size());
	// Moving the pointers out leaves m_inventory's entries null, at the same size, until the loop
	// below writes them back.
	for (std::shared_ptr<Item> & item : m_inventory)
		keyed.emplace_back(getSortKey(*item), std::move(item));
	// std::sort is not stable, so items with equal frequency, level and name may end up in any
	// order.
	std::sort(keyed.begin(), keyed.end(), [](auto const & a, auto const & b) { return sortsBefore(a.first, b.first); });
	for (size_t i = 0; i < keyed.size(); ++i)
		m_inventory[i] = std::move(keyed[i].second);
	touch();
}

void InventoryProperty::touch()
{
	m_revision = ++ms_lastRevision;
}

// Returns the first equipped item that has the slot CRC. equip keeps slots from overlapping, but
// baselines do not check for overlap.
std::shared_ptr<Item> InventoryProperty::findEquippedItemBySlotCrc(uint32 const slotCrc) const
{
	for (std::shared_ptr<Item> const & item : m_equipment)
		if (item && hasSlotCrc(*item, slotCrc))
			return item;
	return std::shared_ptr<Item>();
}

std::vector<CrcString> const & InventoryProperty::getBaseWearables() const
{
	return m_currentTemplate ? m_currentTemplate->getBaseWearables() : cms_noNames;
}

std::shared_ptr<InventoryPropertyTemplate const> const & InventoryProperty::getCurrentTemplate() const
{
	return m_currentTemplate;
}

// ======================================================================
// Baselines.

void InventoryProperty::packBaselines(MessageWriter & writer)
{
	packBaselines(true, writer);
}

// Writes privateData, the template name CRC (0 without a template), and a uint8 count followed by
// entries for the equipment. Only private data adds the inventory (uint16 count), the recoverable
// list (uint8 count) and every loadout name. Each entry is an id plus a template CRC.
void InventoryProperty::packBaselines(bool const privateData, MessageWriter & writer)
{
	auto const writeItems = [&writer](Items const & items, size_t const count)
	{
		for (size_t i = 0; i < count; ++i)
			writer << items[i]->getId() << getTemplateCrc(*items[i]);
	};
	writer << privateData;
	writer << (m_currentTemplate ? m_currentTemplate->getName().getCrc() : 0u);
	// The counts are as wide as the form: more is never sent.
	size_t const equipped = std::min<size_t>(m_equipment.size(), 0xFFu);
	writer << static_cast<uint8>(equipped);
	writeItems(m_equipment, equipped);
	if (!privateData)
		return;
	// For example, 300 carried items are sent with count 300, while 70000 are sent as 65535 and
	// the rest are left out.
	size_t const carried = std::min<size_t>(m_inventory.size(), 0xFFFFu);
	writer << static_cast<uint16>(carried);
	writeItems(m_inventory, carried);
	size_t const recoverable = std::min<size_t>(m_recoverable.size(), 0xFFu);
	writer << static_cast<uint8>(recoverable);
	writeItems(m_recoverable, recoverable);
	// Loadout names have no count; the reader reads as many as its own configured number of
	// loadouts.
	for (std::string const & name : m_loadoutNames)
		writer << name;
}

// The whole entry is read before the CRC is resolved, so a failed look-up still leaves the reader
// at the next entry; in that case the result is null.
std::shared_ptr<Item> InventoryProperty::readItem(MessageReader & reader)
{
	UniqueId id;
	uint32 crc = 0;
	reader >> id >> crc;
	CrcString name;
	if (!FileSystem::findFileNameByCrc(crc, cs_itemTemplateExtension, name))
	{
		WARNING(true, ("Unable to determine asset name for asset crc 0x%08x (item template, baselines)", crc));
		return std::shared_ptr<Item>();
	}
	return ItemTemplateList::fetch(name)->createItem(id);
}

void InventoryProperty::readItems(MessageReader & reader, uint32 const count, Items & items)
{
	// Reads only as many entries as the remaining bytes can hold. For example, with count 10 and
	// room for 3 entries, 3 are read and checkCount is given the other 7.
	uint32 const fits = static_cast<uint32>(std::min<size_t>(count, reader.getBytesRemaining() / cs_itemEntrySize));
	for (uint32 i = 0; i < fits; ++i)
		if (std::shared_ptr<Item> const item = readItem(reader))
			items.push_back(item);
	// The entries past the bytes left: the reader fails with its one report.
	reader.checkCount(count - fits, cs_itemEntrySize);
}

void InventoryProperty::unpackBaselines(MessageReader & reader)
{
	bool privateData = false;
	uint32 templateCrc = 0;
	uint8 equipped = 0;
	reader >> privateData >> templateCrc >> equipped;
	// A CRC of 0 keeps the current template.
	if (templateCrc != 0)
	{
		CrcString name;
		std::shared_ptr<InventoryPropertyTemplate const> found;
		if (FileSystem::findFileNameByCrc(templateCrc, cs_inventoryTemplateExtension, name))
			found = std::dynamic_pointer_cast<InventoryPropertyTemplate const>(PropertyTemplateList::fetch(name));
		// A file of another kind under that CRC is not an inventory's template.
		if (found && found->getTag() == InventoryPropertyTemplate::cms_tag)
			m_currentTemplate = found;
		else
			WARNING(true, ("Unable to determine asset name for asset crc 0x%08x (.inv, baselines)", templateCrc));
	}

	// A second block replaces the first instead of adding to it.
	for (std::shared_ptr<Item> const & item : m_equipment)
		onItemUnequipped(item);
	// The old equipment is dropped, not moved back to the inventory.
	m_equipment.clear();
	Items equipment;
	readItems(reader, equipped, equipment);
	for (std::shared_ptr<Item> const & item : equipment)
	{
		// Each item passes through the inventory so that moveToEquipment's check and hook apply;
		// slot clashes between these items are not checked.
		m_inventory.push_back(item);
		moveToEquipment(item);
	}

	// Without private data, or after a failed read, the inventory and recoverable lists keep their
	// old contents. The items just equipped were already removed from the inventory, so clearing
	// it does not lose them.
	if (privateData && !reader.hasFailed())
	{
		m_inventory.clear();
		m_recoverable.clear();
		uint16 carried = 0;
		reader >> carried;
		readItems(reader, carried, m_inventory);
		uint8 recoverable = 0;
		// After a failure the recoverable count stays 0, so readItems reads nothing.
		if (!reader.hasFailed())
			reader >> recoverable;
		readItems(reader, recoverable, m_recoverable);
		for (std::string & name : m_loadoutNames)
			reader >> name;
	}
	// The inventory is sorted, and so touched, after every unpack, including a failed one.
	sortInventory();
}

// ======================================================================
// Saved state.

void InventoryProperty::handleDepersist(Mapping const & mapping)
{
	std::shared_ptr<Mapping> inventory;
	// A missing "inventory" mapping, or one with another version, changes nothing.
	if (!mapping.getMapping("inventory", inventory) || !inventory)
		return;
	int32 version = -1;
	inventory->getInteger("version", version);
	if (version != cs_persistVersion)
	{
		WARNING(true, ("Tried to depersist inventory with unknown version %d", version));
		return;
	}
	// Entries item0, item1 and so on are read until the first missing index. An entry without
	// item_id, item_template or eq is skipped without ending the loop.
	for (int index = 0; ; ++index)
	{
		char key[32];
		snprintf(key, sizeof(key), "item%d", index);
		std::shared_ptr<Mapping> entry;
		if (!inventory->getMapping(key, entry) || !entry)
			break;
		std::string id;
		CrcString templateName;
		bool equipped = false;
		if (!entry->getString("item_id", id) || !entry->getString("item_template", templateName) || !entry->getBoolean("eq", equipped))
			continue;
		std::shared_ptr<Item> const item = ItemTemplateList::fetch(templateName)->createItem(UniqueId(id));
		// Depersisted items are added after whatever the inventory already holds.
		m_inventory.push_back(item);
		touch();
		// Equipping here fires no removal events: clashing items that are already worn go back to
		// the inventory without their unequip being called.
		if (equipped && !getSlots(*item).empty())
			equip(item, false);
	}
	uint32 override = 0;
	// An override of 0, or a CRC that does not resolve to an inventory template, keeps the current
	// template.
	inventory->getInteger("baseWearableOverride", override);
	CrcString name;
	if (override != 0 && FileSystem::findFileNameByCrc(override, cs_inventoryTemplateExtension, name))
	{
		std::shared_ptr<PropertyTemplate const> const found = PropertyTemplateList::fetch(name);
		if (found && found->getTag() == InventoryPropertyTemplate::cms_tag)
			if (std::shared_ptr<InventoryPropertyTemplate const> const current = std::dynamic_pointer_cast<InventoryPropertyTemplate const>(found))
				m_currentTemplate = current;
	}
}

// ======================================================================

InventoryProperty::Handle::Handle(Object & object) :
	m_property(dynamic_cast<InventoryProperty *>(object.getProperty(getClassPropertyId()).get()))
{
}

std::shared_ptr<Item> InventoryProperty::Handle::findInventoryItem(UniqueId const & itemId) const
{
	return m_property ? findById(m_property->m_inventory, itemId) : std::shared_ptr<Item>();
}

std::shared_ptr<Item> InventoryProperty::Handle::findEquippedItem(UniqueId const & itemId) const
{
	return m_property ? findById(m_property->m_equipment, itemId) : std::shared_ptr<Item>();
}

std::shared_ptr<Item> InventoryProperty::Handle::getEquippedItem(CrcString const & slotName) const
{
	return getEquippedItemBySlotCrc(slotName.getCrc());
}

std::shared_ptr<Item> InventoryProperty::Handle::getEquippedItemBySlotCrc(uint32 const slotCrc) const
{
	return m_property ? m_property->findEquippedItemBySlotCrc(slotCrc) : std::shared_ptr<Item>();
}

// Indexes the inventory in its current order, which sortInventory may have changed; an index out
// of range gives null.
std::shared_ptr<Item> InventoryProperty::Handle::getInventoryItem(int32 const index) const
{
	if (!m_property || index < 0 || static_cast<size_t>(index) >= m_property->m_inventory.size())
		return std::shared_ptr<Item>();
	return m_property->m_inventory[static_cast<size_t>(index)];
}

std::shared_ptr<Item> InventoryProperty::Handle::addItem(CrcString const & itemTemplateName, UniqueId const & itemId)
{
	if (!m_property)
		return std::shared_ptr<Item>();
	std::shared_ptr<Item> const item = ItemTemplateList::fetch(itemTemplateName)->createItem(itemId);
	m_property->addToInventory(item);
	Items & recoverable = m_property->m_recoverable;
	// A newly added item takes any entry with the same id off the recoverable list.
	recoverable.erase(std::remove_if(recoverable.begin(), recoverable.end(), [&](std::shared_ptr<Item> const & entry) { return entry && entry->getId() == itemId; }), recoverable.end());
	return item;
}

void InventoryProperty::Handle::removeItem(std::shared_ptr<Item> const & item, bool const recoverable)
{
	// Only inventory items are removed; equipped items are left as they are.
	if (!m_property || !contains(m_property->m_inventory, item))
		return;
	int32 const maximum = SharedGameConfig::getRemovedItemHistorySize();
	if (recoverable && maximum > 0)
	{
		Items & list = m_property->m_recoverable;
		// The recoverable list keeps the newest entry first and holds at most maximum entries. For
		// example, with maximum 3 and 3 entries, the oldest is dropped before the new item goes in
		// at the front.
		if (list.size() >= static_cast<size_t>(maximum))
			list.resize(static_cast<size_t>(maximum - 1));
		list.insert(list.begin(), item);
	}
	erase(m_property->m_inventory, item);
	m_property->touch();
}

void InventoryProperty::Handle::equip(std::shared_ptr<Item> const & item)
{
	if (!m_property || !contains(m_property->m_inventory, item))
		return;
	// The clashing items get their unequip calls before this item's equip runs on the owner.
	m_property->equip(item, true);
	item->equip(m_property->getOwner());
}

void InventoryProperty::Handle::unequip(std::shared_ptr<Item> const & item)
{
	if (m_property && contains(m_property->m_equipment, item))
		m_property->unequip(item, true);
}

void InventoryProperty::Handle::sortInventory()
{
	if (m_property)
		m_property->sortInventory();
}

void InventoryProperty::Handle::setLoadoutName(int32 const index, std::string const & name)
{
	// Indices out of range are ignored. A new name does not change the revision.
	if (m_property && index >= 0 && static_cast<size_t>(index) < m_property->m_loadoutNames.size())
		m_property->m_loadoutNames[static_cast<size_t>(index)] = name;
}

std::string const & InventoryProperty::Handle::getLoadoutName(int32 const index) const
{
	if (m_property && index >= 0 && static_cast<size_t>(index) < m_property->m_loadoutNames.size())
		return m_property->m_loadoutNames[static_cast<size_t>(index)];
	return cms_noName;
}

InventoryProperty::Items const & InventoryProperty::Handle::getInventoryItems() const { return m_property ? m_property->m_inventory : cms_noItems; }
InventoryProperty::Items const & InventoryProperty::Handle::getEquippedItems() const { return m_property ? m_property->m_equipment : cms_noItems; }
InventoryProperty::Items const & InventoryProperty::Handle::getRecoverableItems() const { return m_property ? m_property->m_recoverable : cms_noItems; }

int32 InventoryProperty::Handle::getNumberOfInventoryItems() const
{
	return m_property ? static_cast<int32>(m_property->m_inventory.size()) : 0;
}

uint32 InventoryProperty::Handle::getRevision() const
{
	return m_property ? m_property->m_revision : 0;
}

bool InventoryProperty::Handle::isInventoryFull() const
{
	if (!m_property)
		return false;
	// Only the inventory counts toward the limit from GetInventorySlotsQuery, not equipped items.
	// The inventory is full once its count reaches that limit.
	return getNumberOfInventoryItems() >= GetInventorySlotsQuery::query(m_property->getOwner());
}

bool InventoryProperty::Handle::hasItem(CrcString const & itemTemplateName) const
{
	if (!m_property)
		return false;
	// Searches equipment and inventory, but not the recoverable list, comparing template
	// resource-name CRCs.
	for (Items const * const list : {&m_property->m_equipment, &m_property->m_inventory})
		for (std::shared_ptr<Item> const & item : *list)
			if (item && getTemplateCrc(*item) == itemTemplateName.getCrc())
				return true;
	return false;
}

bool InventoryProperty::Handle::hasInventoryItemWithTemplateCrc(uint32 const templateNameCrc) const
{
	if (!m_property)
		return false;
	for (std::shared_ptr<Item> const & item : m_property->m_inventory)
		if (item && getTemplateCrc(*item) == templateNameCrc)
			return true;
	return false;
}

uint32 InventoryProperty::Handle::getTemplateNameCrc() const
{
	// This is the CRC of the template's name, not of the resource name used for items.
	return m_property && m_property->m_currentTemplate ? m_property->m_currentTemplate->getName().getCrc() : 0u;
}

void InventoryProperty::Handle::collectVisibleEquipment(ItemTemplates & items) const
{
	if (!m_property)
		return;
	Object & owner = m_property->getOwner();
	for (std::shared_ptr<Item> const & item : m_property->m_equipment)
	{
		if (!item || !item->getItemTemplate())
			continue;
		bool hidden = false;
		// An item is hidden if any one of its slots is set as an option on the owner. Shown
		// templates are added to the caller's collection, which is not cleared first.
		for (CrcString const & slot : getSlots(*item))
			hidden = hidden || CharacterOptionTable::isOptionSet(owner, slot.getCrc());
		if (!hidden)
			items.insert(item->getItemTemplate());
	}
}
