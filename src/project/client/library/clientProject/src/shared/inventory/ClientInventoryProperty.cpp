#include "shared/inventory/ClientInventoryProperty.h"

#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemPack.h"
#include "shared/inventory/ItemPackList.h"
#include "shared/inventory/ItemSetTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"
#include "shared/inventory/WearableTable.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace ClientInventoryPropertyNamespace
{
	std::string_view const cms_itemPackPrefix = "item/itempack/";
	// Enough for any chain a wearable designer builds; a longer chain stops showing after
	// twice this many links.
	int const cms_occlusionRounds = 8;

	std::vector<CrcString> const cms_noBaseWearables;

	// A wearable wanted on the owner, with its slot data: the first "SOCC" template of its
	// object template, or null.
	struct Candidate
	{
		ClientInventoryProperty::WornKey key;
		SlotOcclusionPropertyTemplate const * slots;
	};

	bool candidateLess(Candidate const & a, Candidate const & b)
	{
		return a.key < b.key;
	}

	bool sameCandidate(Candidate const & a, Candidate const & b)
	{
		return a.key == b.key;
	}

	SlotOcclusionPropertyTemplate const * getSlotData(ObjectTemplate const & objectTemplate)
	{
		std::shared_ptr<PropertyTemplate const> const slots = objectTemplate.getPropertyTemplate(SlotOcclusionPropertyTemplate::cms_tag);
		return dynamic_cast<SlotOcclusionPropertyTemplate const *>(slots.get());
	}

	// The wearable's object template on that body, fetched; null when the table maps the
	// wearable to nothing for it. The hardpoint's name is copied out.
	std::shared_ptr<ObjectTemplate const> fetchWearable(CrcString const & ownerTemplateName, CrcString const & wearableName, CrcString * hardpointName)
	{
		WearableTable::Attachment const attachment = WearableTable::getWearableAttachment(ownerTemplateName, wearableName);
		if (attachment.second.isEmpty())
			return nullptr;
		if (hardpointName)
			*hardpointName = attachment.first;
		return ObjectTemplateList::fetch(attachment.second);
	}

	bool containsCrc(std::vector<uint32> const & crcs, uint32 const crc)
	{
		return std::find(crcs.begin(), crcs.end(), crc) != crcs.end();
	}

	// Signed counts of occluders per occlusion slot: a handful of slots, walked.
	class OccluderCounts
	{
	public:
		int & operator[](uint32 const slotCrc)
		{
			for (std::pair<uint32, int> & entry : m_counts)
				if (entry.first == slotCrc)
					return entry.second;
			return m_counts.emplace_back(slotCrc, 0).second;
		}

	private:
		std::vector<std::pair<uint32, int>> m_counts;
	};

	void addOccluded(std::vector<uint32> & occluded, SlotOcclusionPropertyTemplate const & slots)
	{
		for (CrcString const & slot : slots.getOccludedSlots())
			occluded.push_back(slot.getCrc());
	}

	// Which candidates occlusion leaves on (the candidates are sorted and distinct; so is the
	// answer). One that occupies a slot another shown wearable occludes is dropped, and its own
	// occlusions stop counting; what remains undecided after the rounds (mutual occluders,
	// the far end of a long chain) is left off.
	std::vector<Candidate> resolveOcclusion(std::vector<Candidate> const & candidates)
	{
		OccluderCounts counts;
		std::vector<uint32> occluded;
		std::vector<Candidate> accepted;
		std::vector<Candidate> pending;
		for (Candidate const & candidate : candidates)
		{
			if (!candidate.slots)
			{
				accepted.push_back(candidate);
				continue;
			}
			for (CrcString const & slot : candidate.slots->getOccludedSlots())
				++counts[slot.getCrc()];
			if (candidate.slots->getOccupiedSlot().isEmpty())
			{
				accepted.push_back(candidate);
				addOccluded(occluded, *candidate.slots);
			}
			else
				pending.push_back(candidate);
		}

		for (int round = 0; round < cms_occlusionRounds && !pending.empty(); ++round)
		{
			std::erase_if(pending, [&](Candidate const & candidate) {
				if (!containsCrc(occluded, candidate.slots->getOccupiedSlot().getCrc()))
					return false;
				for (CrcString const & slot : candidate.slots->getOccludedSlots())
					--counts[slot.getCrc()];
				return true;
			});
			std::erase_if(pending, [&](Candidate const & candidate) {
				if (counts[candidate.slots->getOccupiedSlot().getCrc()] >= 1)
					return false;
				accepted.push_back(candidate);
				addOccluded(occluded, *candidate.slots);
				return true;
			});
		}
		std::sort(accepted.begin(), accepted.end(), candidateLess);
		return accepted;
	}

	// Whether a shown wearable already fills or hides the base wearable's occupied slot.
	bool isBaseCovered(std::vector<Candidate> const & accepted, SlotOcclusionPropertyTemplate const & base)
	{
		CrcString const & slot = base.getOccupiedSlot();
		for (Candidate const & shown : accepted)
		{
			if (!shown.slots)
				continue;
			std::vector<CrcString> const & occludes = shown.slots->getOccludedSlots();
			if (shown.slots->getOccupiedSlot() == slot || std::find(occludes.begin(), occludes.end(), slot) != occludes.end())
				return true;
		}
		return false;
	}

	bool sharesEquipmentSlot(ItemTemplate const & a, ItemTemplate const & b)
	{
		std::vector<CrcString> const & slots = b.getEquipmentSlots();
		for (CrcString const & slot : a.getEquipmentSlots())
			if (std::find(slots.begin(), slots.end(), slot) != slots.end())
				return true;
		return false;
	}

	// Calls the action with the slot data of each of the item's wearables on that body that
	// has some; the fetched templates stay in the scratch list.
	void forEachWearableSlotData(CrcString const & avatarTemplateName, ItemTemplate const & item, std::vector<std::shared_ptr<ObjectTemplate const>> & fetched, std::function<void(SlotOcclusionPropertyTemplate const &)> const & action)
	{
		for (CrcString const & wearable : item.getWearables())
		{
			std::shared_ptr<ObjectTemplate const> const objectTemplate = fetchWearable(avatarTemplateName, wearable, nullptr);
			if (!objectTemplate)
				continue;
			fetched.push_back(objectTemplate);
			if (SlotOcclusionPropertyTemplate const * const slots = getSlotData(*objectTemplate))
				action(*slots);
		}
	}

	bool tryOnOneItem(CrcString const & avatarTemplateName, std::shared_ptr<ItemTemplate const> const & item, ClientInventoryProperty::ItemTemplates & equipment, std::vector<std::shared_ptr<ObjectTemplate const>> & fetched)
	{
		if (item->getEquipmentSlots().empty())
			return false;
		std::vector<uint32> occupied;
		forEachWearableSlotData(avatarTemplateName, *item, fetched, [&occupied](SlotOcclusionPropertyTemplate const & slots) {
			if (!slots.getOccupiedSlot().isEmpty())
				occupied.push_back(slots.getOccupiedSlot().getCrc());
		});
		std::erase_if(equipment, [&](std::shared_ptr<ItemTemplate const> const & worn) {
			if (!worn)
				return false;
			if (sharesEquipmentSlot(*worn, *item))
				return true;
			bool conflicts = false;
			forEachWearableSlotData(avatarTemplateName, *worn, fetched, [&](SlotOcclusionPropertyTemplate const & slots) {
				conflicts = conflicts || containsCrc(occupied, slots.getOccupiedSlot().getCrc());
				for (CrcString const & slot : slots.getOccludedSlots())
					conflicts = conflicts || containsCrc(occupied, slot.getCrc());
			});
			return conflicts;
		});
		equipment.insert(item);
		return true;
	}
}

using namespace ClientInventoryPropertyNamespace;

// ======================================================================

bool ClientInventoryProperty::WornKey::operator<(WornKey const & other) const
{
	if (objectTemplate != other.objectTemplate)
		return objectTemplate < other.objectTemplate;
	return hardpointName < other.hardpointName;
}

bool ClientInventoryProperty::WornKey::operator==(WornKey const & other) const
{
	return objectTemplate == other.objectTemplate && hardpointName == other.hardpointName;
}

// ======================================================================

ClientInventoryProperty * ClientInventoryProperty::find(Object & object)
{
	return dynamic_cast<ClientInventoryProperty *>(object.getProperty(getClassPropertyId()).get());
}

void ClientInventoryProperty::setupForDisplay(std::shared_ptr<Object> const & avatar, std::vector<CrcString> const & itemTemplateNames)
{
	ClientInventoryProperty * const property = avatar ? find(*avatar) : nullptr;
	if (!property)
		return;
	ItemTemplates items;
	std::vector<std::shared_ptr<ItemTemplate const>> inOrder;
	for (CrcString const & name : itemTemplateNames)
	{
		std::shared_ptr<ItemTemplate const> const item = ItemTemplateList::fetch(name);
		if (item && items.insert(item).second)
			inOrder.push_back(item);
	}
	property->setupForDisplay(0, items);
	for (std::shared_ptr<ItemTemplate const> const & item : inOrder)
		item->equip(*avatar);
}

void ClientInventoryProperty::setupForDisplay(std::shared_ptr<Object> const & avatar, uint32 const inventoryTemplateNameCrc, ItemTemplates const & items)
{
	if (ClientInventoryProperty * const property = avatar ? find(*avatar) : nullptr)
		property->setupForDisplay(inventoryTemplateNameCrc, items);
}

bool ClientInventoryProperty::mergePreviewItem(CrcString const & avatarObjectTemplateName, std::shared_ptr<ItemTemplate const> const & previewItem, ItemTemplates & shownItems)
{
	if (!previewItem)
		return false;
	// Kept for the whole call: the list caches a template only while somebody holds it.
	std::vector<std::shared_ptr<ObjectTemplate const>> fetched;
	CrcString const & name = previewItem->getResourceName();
	if (!name.getStdString().starts_with(cms_itemPackPrefix))
		return tryOnOneItem(avatarObjectTemplateName, previewItem, shownItems, fetched);

	bool triedOn = false;
	std::shared_ptr<ItemPack const> const pack = ItemPackList::fetch(ItemPack::getItemPackFileName(name));
	for (ItemPack::ItemList const & list : pack->getItemLists())
		for (ItemPack::Entry const & entry : list.items)
			// An entry of a level loot table has no template to show: it is skipped.
			if (entry.itemDisplay && entry.itemTemplate)
				triedOn = tryOnOneItem(avatarObjectTemplateName, entry.itemTemplate, shownItems, fetched) || triedOn;
	return triedOn;
}

void ClientInventoryProperty::applyItemSets(std::shared_ptr<Object> const & avatar, std::set<uint32> const & itemNameCrcs)
{
	if (avatar)
		ItemSetTable::updateSetAbilityEffects(*avatar, itemNameCrcs, true);
}

// ======================================================================

ClientInventoryProperty::ClientInventoryProperty(Object & owner, std::shared_ptr<InventoryPropertyTemplate const> const & propertyTemplate) :
	InventoryProperty(owner, propertyTemplate),
	m_worn(),
	m_rebuild(true),
	m_hiddenSlots(),
	m_display(false),
	m_displayTemplate(),
	m_displayEquipment()
{
	CharacterOptionChangedEvent::get().subscribe(owner, this, &ClientInventoryProperty::onCharacterOptionChanged);
}

ClientInventoryProperty::~ClientInventoryProperty()
{
	CharacterOptionChangedEvent::get().unsubscribe(getOwner(), this, &ClientInventoryProperty::onCharacterOptionChanged);
}

void ClientInventoryProperty::addedToWorld()
{
	InventoryProperty::addedToWorld();
	if (m_rebuild)
		updateWearables();
}

float ClientInventoryProperty::alter(float const elapsedSeconds)
{
	if (m_rebuild)
		updateWearables();
	return InventoryProperty::alter(elapsedSeconds);
}

void ClientInventoryProperty::onItemEquipped(std::shared_ptr<Item> const &)
{
	m_rebuild = true;
}

void ClientInventoryProperty::onItemUnequipped(std::shared_ptr<Item> const &)
{
	m_rebuild = true;
}

void ClientInventoryProperty::onCharacterOptionChanged(uint32 const optionId, int32)
{
	// The options that hide equipment carry the names of equipment slots.
	if (EquipmentSlotTable::hasSlotCrc(optionId))
		m_rebuild = true;
}

// ======================================================================

void ClientInventoryProperty::setupForDisplay(uint32 const inventoryTemplateNameCrc, ItemTemplates const & items)
{
	m_display = true;
	CrcString name;
	if (inventoryTemplateNameCrc != 0 && FileSystem::findFileNameByCrc(inventoryTemplateNameCrc, "inv", name))
	{
		std::shared_ptr<PropertyTemplate const> const found = PropertyTemplateList::fetch(name);
		if (found && found->getTag() == InventoryPropertyTemplate::cms_tag)
			if (std::shared_ptr<InventoryPropertyTemplate const> const inventory = std::dynamic_pointer_cast<InventoryPropertyTemplate const>(found))
				m_displayTemplate = inventory;
	}
	if (!m_displayTemplate)
		m_displayTemplate = getCurrentTemplate();
	m_displayEquipment = items;
	updateWearables();
}

void ClientInventoryProperty::addHiddenEquipmentSlot(uint32 const slotCrc)
{
	m_hiddenSlots.push_back(slotCrc);
	if (std::count(m_hiddenSlots.begin(), m_hiddenSlots.end(), slotCrc) == 1)
		m_rebuild = true;
}

void ClientInventoryProperty::removeHiddenEquipmentSlot(uint32 const slotCrc)
{
	std::vector<uint32>::iterator const found = std::find(m_hiddenSlots.begin(), m_hiddenSlots.end(), slotCrc);
	if (found == m_hiddenSlots.end())
		return;
	m_hiddenSlots.erase(found);
	if (!containsCrc(m_hiddenSlots, slotCrc))
		m_rebuild = true;
}

bool ClientInventoryProperty::isEquipmentSlotHidden(uint32 const slotCrc) const
{
	return CharacterOptionTable::getValue(getOwner(), slotCrc) != 0 || containsCrc(m_hiddenSlots, slotCrc);
}

void ClientInventoryProperty::collectEquipment(ItemTemplates & equipment) const
{
	for (CrcString const & slot : EquipmentSlotTable::getSlots())
		if (std::shared_ptr<Item> const item = findEquippedItemBySlotCrc(slot.getCrc()))
			if (item->getItemTemplate())
				equipment.insert(item->getItemTemplate());
}

void ClientInventoryProperty::updateWearables()
{
	ItemTemplates equipment;
	std::vector<CrcString> const * baseWearables = &cms_noBaseWearables;
	if (m_display)
	{
		equipment = m_displayEquipment;
		if (m_displayTemplate)
			baseWearables = &m_displayTemplate->getBaseWearables();
	}
	else
	{
		collectEquipment(equipment);
		baseWearables = &getBaseWearables();
	}

	std::erase_if(equipment, [this](std::shared_ptr<ItemTemplate const> const & item) {
		if (!item)
			return true;
		for (CrcString const & slot : item->getEquipmentSlots())
			if (isEquipmentSlotHidden(slot.getCrc()))
				return true;
		return false;
	});

	// The candidates hold every template fetched for them until the rebuild ends.
	Object & owner = getOwner();
	CrcString const & ownerTemplateName = owner.getObjectTemplateName();
	std::vector<Candidate> candidates;
	for (std::shared_ptr<ItemTemplate const> const & item : equipment)
		for (CrcString const & wearable : item->getWearables())
		{
			Candidate candidate{};
			candidate.key.objectTemplate = fetchWearable(ownerTemplateName, wearable, &candidate.key.hardpointName);
			if (!candidate.key.objectTemplate)
				continue;
			candidate.slots = getSlotData(*candidate.key.objectTemplate);
			candidates.push_back(std::move(candidate));
		}
	std::sort(candidates.begin(), candidates.end(), candidateLess);
	candidates.erase(std::unique(candidates.begin(), candidates.end(), sameCandidate), candidates.end());

	std::vector<Candidate> accepted = resolveOcclusion(candidates);
	for (CrcString const & wearable : *baseWearables)
	{
		Candidate base{};
		base.key.objectTemplate = fetchWearable(ownerTemplateName, wearable, &base.key.hardpointName);
		if (!base.key.objectTemplate)
			continue;
		base.slots = getSlotData(*base.key.objectTemplate);
		if (base.slots && isBaseCovered(accepted, *base.slots))
			continue;
		std::vector<Candidate>::iterator const at = std::lower_bound(accepted.begin(), accepted.end(), base, candidateLess);
		if (at == accepted.end() || !sameCandidate(*at, base))
			accepted.insert(at, std::move(base));
	}

	// What is worn and still wanted stays; what is no longer wanted comes off.
	std::vector<bool> kept(accepted.size(), false);
	for (Worn::iterator worn = m_worn.begin(); worn != m_worn.end();)
	{
		Candidate const probe{worn->first, nullptr};
		std::vector<Candidate>::iterator const at = std::lower_bound(accepted.begin(), accepted.end(), probe, candidateLess);
		if (at != accepted.end() && sameCandidate(*at, probe))
		{
			kept[static_cast<size_t>(at - accepted.begin())] = true;
			++worn;
			continue;
		}
		std::shared_ptr<Object> const child = worn->second;
		worn = m_worn.erase(worn);
		// Somebody else may have taken the child off already.
		if (child && child->getParent().get() == &owner)
			owner.removeChildObject(child);
	}

	for (size_t index = 0; index < accepted.size(); ++index)
	{
		if (kept[index])
			continue;
		WornKey const & key = accepted[index].key;
		std::shared_ptr<Object> const child = key.objectTemplate->createObject();
		if (!child)
			continue;
		owner.addChildObject(child, key.hardpointName);
		m_worn.emplace(key, child);
	}
	m_rebuild = false;
}

// ======================================================================

bool ClientInventoryProperty::needsRebuild() const
{
	return m_rebuild;
}

bool ClientInventoryProperty::isDisplay() const
{
	return m_display;
}

ClientInventoryProperty::ItemTemplates const & ClientInventoryProperty::getDisplayEquipment() const
{
	return m_displayEquipment;
}

std::shared_ptr<InventoryPropertyTemplate const> const & ClientInventoryProperty::getDisplayTemplate() const
{
	return m_displayTemplate;
}

ClientInventoryProperty::Worn const & ClientInventoryProperty::getWorn() const
{
	return m_worn;
}
