#ifndef INCLUDED_ClientInventoryProperty_H
#define INCLUDED_ClientInventoryProperty_H

#include "shared/inventory/InventoryProperty.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class InventoryPropertyTemplate;
class ItemTemplate;
class Object;
class ObjectTemplate;
class PlayerProperty;

// The client's inventory property: it shows what its owner wears. Every item names
// wearables, each a small object of its own attached to the owner at a hardpoint; the
// property keeps one child object per wearable it shows. What shows follows four inputs:
// the equipped items (or, for a display avatar, a given set of item templates), the
// character options that hide an equipment slot (an option named like the slot), the slots
// that running client effects hide for a while (counted requests), and the slot-occlusion
// data of the wearables' object templates (a hood occludes the hair, a full helm occupies the
// head slot). The inventory template's base wearables (bare body parts) fill the occlusion
// slots that no worn wearable takes.
//
// Each change only sets a flag; the rebuild runs once, in the next alter (or when the object
// enters the world), and touches only the children whose wearable is no longer wanted or is
// new: an unchanged wearable keeps its child object, with its animation and effects.
class ClientInventoryProperty : public InventoryProperty
{
public:
	typedef InventoryProperty::ItemTemplates ItemTemplates;

	// A shown wearable: its object template and the owner's hardpoint it hangs at. The name is
	// held by value: the wearable table's own names last only until its next load.
	struct WornKey
	{
		std::shared_ptr<ObjectTemplate const> objectTemplate;
		CrcString hardpointName;

		bool operator<(WornKey const & other) const;
		bool operator==(WornKey const & other) const;
	};

	typedef std::map<WornKey, std::shared_ptr<Object>> Worn;

	// The object's property of this class, or null.
	static ClientInventoryProperty * find(Object & object);

	// A display avatar's dressing by item template names (a snapshot): each template is
	// fetched once, the avatar shows them, then each is equipped on it for display.
	static void setupForDisplay(std::shared_ptr<Object> const & avatar, std::vector<CrcString> const & itemTemplateNames);
	// The avatar's property shows the items with the bare body parts of the inventory
	// template of that name's CRC (0: its own); nothing for an avatar without the property.
	static void setupForDisplay(std::shared_ptr<Object> const & avatar, uint32 inventoryTemplateNameCrc, ItemTemplates const & items);
	// Tries the item on a display avatar's set: what shares one of its equipment slots, and
	// what wears a wearable that occupies or occludes an occlusion slot the item's wearables
	// occupy, comes off, and the item goes in. An item pack ("item/itempack/...") tries on each
	// entry its lists show. False, the set untouched, for an empty item, an item without
	// slots, or a pack none of whose shown entries went in.
	static bool mergePreviewItem(CrcString const & avatarObjectTemplateName, std::shared_ptr<ItemTemplate const> const & previewItem, ItemTemplates & shownItems);
	// Dresses a display copy of the player: what the player wears with the items tried on merged
	// in, shown with the player's bare body parts, then each equipped on the copy. Answers the
	// items shown (none for a copy without the inventory property) and, when asked, whether any
	// tried-on item went in.
	static ItemTemplates dressDisplayCopy(std::shared_ptr<Object> const & copy, Object & player, ItemTemplates const & triedOn, bool * triedOnShown = nullptr);
	// The avatar gets the set-bonus effects that the templates of those name CRCs earn.
	static void applyItemSets(std::shared_ptr<Object> const & avatar, std::set<uint32> const & itemNameCrcs);

	ClientInventoryProperty(Object & owner, std::shared_ptr<InventoryPropertyTemplate const> const & propertyTemplate);
	~ClientInventoryProperty() override;

	void addedToWorld() override;
	float alter(float elapsedSeconds) override;

	// Display mode for the rest of the property's life: from now on only the given templates
	// matter, not the equipped items; rebuilds at once. An unknown CRC, or one whose ".inv"
	// file is no inventory template, keeps the display template it had (its own at first).
	void setupForDisplay(uint32 inventoryTemplateNameCrc, ItemTemplates const & items);
	// One hide request of the slot (the CRC of its name); requests are counted, so the slot
	// shows again only when every request is withdrawn. Only the first request and the last
	// withdrawal rebuild; withdrawing a slot never hidden changes nothing.
	void addHiddenEquipmentSlot(uint32 slotCrc);
	void removeHiddenEquipmentSlot(uint32 slotCrc);
	// Hidden by the owner's character option of that id, or by a request.
	bool isEquipmentSlotHidden(uint32 slotCrc) const;
	// The rebuild; the alter runs it while the flag is set.
	void updateWearables();

	bool needsRebuild() const;
	bool isDisplay() const;
	ItemTemplates const & getDisplayEquipment() const;
	std::shared_ptr<InventoryPropertyTemplate const> const & getDisplayTemplate() const;
	Worn const & getWorn() const;

protected:
	void onItemEquipped(std::shared_ptr<Item> const & item) override;
	void onItemUnequipped(std::shared_ptr<Item> const & item) override;

private:
	struct RebuildLists;

	void onCharacterOptionChanged(uint32 optionId, int32 value);
	void collectEquipment(RebuildLists & lists) const;
	bool isEquipmentSlotHidden(PlayerProperty const * player, uint32 slotCrc) const;

	Worn m_worn;
	bool m_rebuild;
	std::vector<uint32> m_hiddenSlots;
	bool m_display;
	std::shared_ptr<InventoryPropertyTemplate const> m_displayTemplate;
	ItemTemplates m_displayEquipment;
	// Taken by a rebuild and given back at its end.
	std::unique_ptr<RebuildLists> m_rebuildLists;
};

#endif
