#include "shared/game/InventoryProperty.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace InventoryPropertyNamespace
{
	InventoryProperty::Implementation * ms_implementation = nullptr;

	InventoryProperty::Items const cms_noItems;
	std::string const cms_noName;

	std::vector<CrcString> const & getSlots(Item const & item)
	{
		static std::vector<CrcString> const s_none;
		std::shared_ptr<ItemTemplate const> const & itemTemplate = item.getItemTemplate();
		return itemTemplate ? itemTemplate->getEquipmentSlots() : s_none;
	}

	bool sharesSlot(Item const & item, std::vector<CrcString> const & slots)
	{
		for (CrcString const & slot : getSlots(item))
			if (std::find(slots.begin(), slots.end(), slot) != slots.end())
				return true;
		return false;
	}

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

	void erase(InventoryProperty::Items & items, std::shared_ptr<Item> const & item)
	{
		items.erase(std::remove(items.begin(), items.end(), item), items.end());
	}

	std::string const & getName(Item const & item)
	{
		std::shared_ptr<ItemTemplate const> const & itemTemplate = item.getItemTemplate();
		return itemTemplate ? itemTemplate->getName() : cms_noName;
	}
}

using namespace InventoryPropertyNamespace;

// ======================================================================

InventoryProperty::Implementation::~Implementation() = default;

void InventoryProperty::install(Implementation * const implementation) { ms_implementation = implementation; }

void InventoryProperty::collectVisibleEquipment(Object & object, ItemTemplates & items)
{
	if (ms_implementation)
		ms_implementation->collectVisibleEquipment(object, items);
}

uint32 InventoryProperty::getInventoryTemplateCrc(Object & object)
{
	return ms_implementation ? ms_implementation->getInventoryTemplateCrc(object) : 0u;
}

uint32 InventoryProperty::getClassPropertyId()
{
	return SessionPropertyIds::getInventoryProperty();
}

// ======================================================================

InventoryProperty::InventoryProperty(Object & owner) :
	Property(owner),
	m_loadoutNames(static_cast<size_t>(std::max(0, SharedGameConfig::getNumberOfLoadouts())))
{
}

InventoryProperty::~InventoryProperty() = default;

uint32 InventoryProperty::getPropertyId() const { return getClassPropertyId(); }
char const * InventoryProperty::getPropertyName() const { return "InventoryProperty"; }
bool InventoryProperty::isPropertyId(uint32 const propertyId) const { return propertyId == getClassPropertyId(); }
bool InventoryProperty::needsAlter() const { return false; }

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

std::shared_ptr<Item> InventoryProperty::Handle::addItem(CrcString const & itemTemplateName, UniqueId const & itemId)
{
	if (!m_property)
		return std::shared_ptr<Item>();
	std::shared_ptr<Item> const item = ItemTemplateList::fetch(itemTemplateName)->createItem(itemId);
	m_property->m_inventory.push_back(item);
	Items & recoverable = m_property->m_recoverable;
	recoverable.erase(std::remove_if(recoverable.begin(), recoverable.end(), [&](std::shared_ptr<Item> const & entry) { return entry && entry->getId() == itemId; }), recoverable.end());
	return item;
}

void InventoryProperty::Handle::removeInventoryItem(std::shared_ptr<Item> const & item, bool const recoverable)
{
	if (!m_property || !contains(m_property->m_inventory, item))
		return;
	int32 const maximum = SharedGameConfig::getRemovedItemHistorySize();
	if (recoverable && maximum > 0)
	{
		Items & list = m_property->m_recoverable;
		if (list.size() >= static_cast<size_t>(maximum))
			list.resize(static_cast<size_t>(maximum - 1));
		list.insert(list.begin(), item);
	}
	erase(m_property->m_inventory, item);
}

void InventoryProperty::Handle::equip(std::shared_ptr<Item> const & item)
{
	if (!m_property || !contains(m_property->m_inventory, item))
		return;
	std::vector<CrcString> const & slots = getSlots(*item);
	if (!slots.empty())
	{
		// Unequipping shortens the equipment: walk a copy.
		Items const equipped = m_property->m_equipment;
		for (std::shared_ptr<Item> const & worn : equipped)
			if (worn && sharesSlot(*worn, slots))
				unequip(worn);
		m_property->m_equipment.push_back(item);
		erase(m_property->m_inventory, item);
	}
	if (item->getItemTemplate())
		item->getItemTemplate()->equip(m_property->getOwner());
}

void InventoryProperty::Handle::unequip(std::shared_ptr<Item> const & item)
{
	if (!m_property || !contains(m_property->m_equipment, item))
		return;
	erase(m_property->m_equipment, item);
	m_property->m_inventory.push_back(item);
	if (item->getItemTemplate())
		item->getItemTemplate()->unequip(m_property->getOwner());
}

void InventoryProperty::Handle::sortInventory()
{
	if (!m_property)
		return;
	std::stable_sort(m_property->m_inventory.begin(), m_property->m_inventory.end(), [](std::shared_ptr<Item> const & a, std::shared_ptr<Item> const & b) {
		return getName(*a) < getName(*b);
	});
}

void InventoryProperty::Handle::setLoadoutName(int32 const index, std::string const & name)
{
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

bool InventoryProperty::Handle::hasItem(CrcString const & itemTemplateName) const
{
	if (!m_property)
		return false;
	for (Items const * const list : {&m_property->m_equipment, &m_property->m_inventory})
		for (std::shared_ptr<Item> const & item : *list)
			if (item && item->getItemTemplate() && item->getItemTemplate()->getResourceName().getCrc() == itemTemplateName.getCrc())
				return true;
	return false;
}
