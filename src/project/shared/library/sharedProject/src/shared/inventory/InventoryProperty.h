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

class Item;
class ItemTemplate;
class Object;

// The items of an object, as the zone server reports them: what it wears (equipped, in the
// order it put them on), what it carries (inventory), what it lately lost and may take back
// (recoverable, newest first, at most the shared game configuration's removed-item history)
// and the names of its loadouts (the configuration's number of them). Found under the CRC-32C
// of "InventoryProperty". Only what the item handlers and the session read is here: no
// baselines, persisted state or worn appearance yet, so objects get the property from whoever
// makes them (the tests) until the inventory's template creates it.
//
// Items are shared: a handler may still hold one that left every list. An item whose
// template is missing has no slots, no name and no equip effects.
class InventoryProperty : public Property
{
public:
	typedef std::vector<std::shared_ptr<Item>> Items;
	typedef std::set<std::shared_ptr<ItemTemplate const>> ItemTemplates;

	// What the display copies read of an object's inventory, until the character options and
	// inventory templates exist: the templates of the equipped items that show on the body
	// and the CRC of its inventory template's name (none and 0 without an implementation).
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void collectVisibleEquipment(Object & object, ItemTemplates & items) = 0;
		virtual uint32 getInventoryTemplateCrc(Object & /*object*/) { return 0; }
	};

	static void install(Implementation * implementation);
	static void collectVisibleEquipment(Object & object, ItemTemplates & items);
	static uint32 getInventoryTemplateCrc(Object & object);

	static uint32 getClassPropertyId();

	// A view of one object's property; empty when the object has none (or a property of that
	// id that is not an inventory). Every operation of an empty handle does nothing and
	// answers empty; the handle does not keep the property alive.
	class Handle
	{
	public:
		explicit Handle(Object & object);

		bool isValid() const { return m_property != nullptr; }

		std::shared_ptr<Item> findInventoryItem(UniqueId const & itemId) const;
		std::shared_ptr<Item> findEquippedItem(UniqueId const & itemId) const;
		// Makes an item of the template fetched by that name, appends it to the inventory and
		// takes every item of that id off the recoverable list.
		std::shared_ptr<Item> addItem(CrcString const & itemTemplateName, UniqueId const & itemId);
		// The item (by pointer) leaves the inventory; recoverable, it goes first in the
		// recoverable list, which keeps at most the configured number of entries.
		void removeInventoryItem(std::shared_ptr<Item> const & item, bool recoverable);
		// Only an item in the inventory: what shares one of its slots is unequipped first, the
		// item moves to the end of the equipment (when its template has slots), and its
		// template's equip effects go to the owner.
		void equip(std::shared_ptr<Item> const & item);
		// Only an equipped item: it moves to the end of the inventory and its template's equip
		// effects leave the owner.
		void unequip(std::shared_ptr<Item> const & item);
		// By the templates' display names, byte by byte; equal names keep their order.
		void sortInventory();
		// Ignored outside 0 to the number of loadouts - 1.
		void setLoadoutName(int32 index, std::string const & name);
		std::string const & getLoadoutName(int32 index) const;

		Items const & getInventoryItems() const;
		Items const & getEquippedItems() const;
		Items const & getRecoverableItems() const;
		int32 getNumberOfInventoryItems() const;
		// Whether an equipped or carried item's template has that file name.
		bool hasItem(CrcString const & itemTemplateName) const;

	private:
		InventoryProperty * m_property;
	};

	explicit InventoryProperty(Object & owner);
	~InventoryProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;

private:
	Items m_equipment;
	Items m_inventory;
	Items m_recoverable;
	std::vector<std::string> m_loadoutNames;
};

#endif
