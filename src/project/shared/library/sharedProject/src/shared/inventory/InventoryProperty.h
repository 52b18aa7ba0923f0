#ifndef INCLUDED_InventoryProperty_H
#define INCLUDED_InventoryProperty_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/Property.h"
#include "shared/random/UniqueId.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class InventoryPropertyTemplate;
class Item;
class ItemTemplate;
class Mapping;
class Object;

// The items of an object: what it wears (equipped, in the order it put them on), what it
// carries (inventory), what it lately lost and may take back (recoverable, newest first, at
// most the shared game configuration's removed-item history) and the names of its loadouts
// (the configuration's number of them). Found under the CRC-32C of "InventoryProperty". It is
// restored from saved state ("DepersistEvent") or the zone server's baselines, and its
// template's base wearables start the worn appearance.
//
// Items are shared: a handler may still hold one that left every list. An item whose
// template is missing has no slots, no name and no equip effects.
class InventoryProperty : public Property
{
public:
	typedef std::vector<std::shared_ptr<Item>> Items;
	typedef std::set<std::shared_ptr<ItemTemplate const>> ItemTemplates;

	static uint32 getClassPropertyId();

	// A view of one object's property; empty when the object has none (or a property of that
	// id that is not an inventory). Every operation of an empty handle does nothing and
	// answers empty or 0; the handle does not keep the property alive.
	class Handle
	{
	public:
		explicit Handle(Object & object);

		bool isValid() const { return m_property != nullptr; }

		std::shared_ptr<Item> findInventoryItem(UniqueId const & itemId) const;
		std::shared_ptr<Item> findEquippedItem(UniqueId const & itemId) const;
		// The first equipped item whose template lists the slot.
		std::shared_ptr<Item> getEquippedItem(CrcString const & slotName) const;
		std::shared_ptr<Item> getEquippedItemBySlotCrc(uint32 slotCrc) const;
		// Empty for a negative or too large index.
		std::shared_ptr<Item> getInventoryItem(int32 index) const;
		// Makes an item of the template fetched by that name, appends it to the inventory and
		// takes every item of that id off the recoverable list.
		std::shared_ptr<Item> addItem(CrcString const & itemTemplateName, UniqueId const & itemId);
		// The item (by pointer) leaves the inventory; recoverable, it goes first in the
		// recoverable list, which keeps at most the configured number of entries.
		void removeItem(std::shared_ptr<Item> const & item, bool recoverable);
		// Only an item in the inventory: what shares one of its slots is unequipped first (with
		// its removal events), the item moves to the end of the equipment (when its template
		// has slots), and its template's equip events go to the owner.
		void equip(std::shared_ptr<Item> const & item);
		// Only an equipped item: it moves to the end of the inventory and its template's
		// removal events go to the owner.
		void unequip(std::shared_ptr<Item> const & item);
		// Rarer first, then higher required level, then display name byte by byte.
		void sortInventory();
		// Ignored outside 0 to the number of loadouts - 1.
		void setLoadoutName(int32 index, std::string const & name);
		// Empty outside that range.
		std::string const & getLoadoutName(int32 index) const;

		Items const & getInventoryItems() const;
		Items const & getEquippedItems() const;
		Items const & getRecoverableItems() const;
		int32 getNumberOfInventoryItems() const;
		// A number that changes whenever the carried items change (added, removed, equipped,
		// unequipped, sorted or read anew), unique across every inventory; 0 without one.
		uint32 getRevision() const;
		// At least as many carried items as "GetInventorySlotsQuery" answers on the owner.
		bool isInventoryFull() const;
		// Whether an equipped or carried item's template has that file name.
		bool hasItem(CrcString const & itemTemplateName) const;
		bool hasInventoryItemWithTemplateCrc(uint32 templateNameCrc) const;
		// The CRC of the current template's file name.
		uint32 getTemplateNameCrc() const;
		// Adds the templates of the equipped items that show: those without slots, and those
		// none of whose slots a character option of the owner hides.
		void collectVisibleEquipment(ItemTemplates & items) const;

	private:
		InventoryProperty * m_property;
	};

	InventoryProperty(Object & owner, std::shared_ptr<InventoryPropertyTemplate const> const & propertyTemplate);
	~InventoryProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// The private form.
	void packBaselines(MessageWriter & writer) override;
	void packBaselines(bool privateData, MessageWriter & writer);
	// A block shorter than its fields changes nothing (the reader warns).
	void unpackBaselines(MessageReader & reader) override;

	// Fatal unless the item is carried exactly once. The items sharing a slot with it are
	// unequipped first; an item without slots stays carried.
	void equip(std::shared_ptr<Item> const & item, bool fireRemovalEvents);
	// Fatal unless the item is equipped exactly once.
	void unequip(std::shared_ptr<Item> const & item, bool fireRemovalEvents);
	void sortInventory();
	std::shared_ptr<Item> findEquippedItemBySlotCrc(uint32 slotCrc) const;
	// As the handle's: changes with every change of the carried items.
	uint32 getRevision() const { return m_revision; }
	Items const & getInventoryItems() const { return m_inventory; }
	Items const & getEquippedItems() const { return m_equipment; }
	// The current template's wearable names.
	std::vector<CrcString> const & getBaseWearables() const;
	std::shared_ptr<InventoryPropertyTemplate const> const & getCurrentTemplate() const;

protected:
	virtual void onItemEquipped(std::shared_ptr<Item> const & item);
	virtual void onItemUnequipped(std::shared_ptr<Item> const & item);
	virtual void onItemAdded(std::shared_ptr<Item> const & item);

	void moveToEquipment(std::shared_ptr<Item> const & item);
	void moveToInventory(std::shared_ptr<Item> const & item);
	void addToInventory(std::shared_ptr<Item> const & item);

private:
	void handleDepersist(Mapping const & mapping);
	// Reads count entries of (id, template CRC) onto the list; a count beyond the bytes left
	// reads none and fails the reader.
	void readItems(MessageReader & reader, uint32 count, Items & items);
	std::shared_ptr<Item> readItem(MessageReader & reader);
	// A new revision for a change of the carried items.
	void touch();

	Items m_equipment;
	Items m_inventory;
	Items m_recoverable;
	std::vector<std::string> m_loadoutNames;
	std::shared_ptr<InventoryPropertyTemplate const> m_currentTemplate;
	uint32 m_revision;
};

#endif
