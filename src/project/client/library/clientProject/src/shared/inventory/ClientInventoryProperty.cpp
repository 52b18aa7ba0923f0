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
#include "shared/player/PlayerProperty.h"

#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <typeinfo>

namespace ClientInventoryPropertyNamespace
{
	std::string_view const cms_itemPackPrefix = "item/itempack/";
	// Enough for any chain a wearable designer builds; a longer chain stops showing after
	// twice this many links.
	int const cms_occlusionRounds = 8;

	std::vector<CrcString> const cms_noBaseWearables;

	// A wearable wanted on the owner, with its slot data: the first "SOCC" template of its
	// object template, or null. The hardpoint's name is the wearable table's own, which stays
	// put for the rebuild; only a worn key copies it. Ordered as the worn keys are.
	struct Candidate
	{
		std::shared_ptr<ObjectTemplate const> objectTemplate;
		CrcString const * hardpointName;
		SlotOcclusionPropertyTemplate const * slots;
	};

	// Below 0, 0 or above 0 as the first key orders before, with or after the second: by
	// template, then by hardpoint name (its CRC first, its text only when the CRCs are equal).
	int compareKeys(ObjectTemplate const * const aTemplate, CrcString const & aHardpoint, ObjectTemplate const * const bTemplate, CrcString const & bHardpoint)
	{
		if (aTemplate != bTemplate)
			return std::less<ObjectTemplate const *>()(aTemplate, bTemplate) ? -1 : 1;
		if (aHardpoint.getCrc() != bHardpoint.getCrc())
			return aHardpoint.getCrc() < bHardpoint.getCrc() ? -1 : 1;
		// Byte-wise, the shorter text first: the names' own order.
		return aHardpoint.getStdString().compare(bHardpoint.getStdString());
	}

	// Function objects rather than functions, so that the sort and the searches call them directly.
	auto const candidateLess = [](Candidate const & a, Candidate const & b) {
		return compareKeys(a.objectTemplate.get(), *a.hardpointName, b.objectTemplate.get(), *b.hardpointName) < 0;
	};

	auto const sameCandidate = [](Candidate const & a, Candidate const & b) {
		return a.objectTemplate == b.objectTemplate && *a.hardpointName == *b.hardpointName;
	};

	SlotOcclusionPropertyTemplate const * getSlotData(ObjectTemplate const & objectTemplate)
	{
		// The template list's own order, read in place: the first of the tag.
		int const count = objectTemplate.getNumberOfBasePropertyTemplates();
		for (int index = 0; index < count; ++index)
		{
			PropertyTemplate const * const slots = objectTemplate.getBasePropertyTemplate(index).get();
			if (slots->getTag() != SlotOcclusionPropertyTemplate::cms_tag)
				continue;
			// The exact class, as nearly always, without the cost of a cast's search.
			if (typeid(*slots) == typeid(SlotOcclusionPropertyTemplate))
				return static_cast<SlotOcclusionPropertyTemplate const *>(slots);
			return dynamic_cast<SlotOcclusionPropertyTemplate const *>(slots);
		}
		return nullptr;
	}

	// The wearable's object template on that body, fetched; null when the table maps the
	// wearable to nothing for it. The hardpoint's name is the table's, valid until its next load.
	std::shared_ptr<ObjectTemplate const> fetchWearable(CrcString const & ownerTemplateName, CrcString const & wearableName, CrcString const ** hardpointName)
	{
		WearableTable::Attachment const attachment = WearableTable::getWearableAttachment(ownerTemplateName, wearableName);
		if (attachment.second.isEmpty())
			return nullptr;
		if (hardpointName)
			*hardpointName = &attachment.first;
		return ObjectTemplateList::fetch(attachment.second);
	}

	// The candidate of the wearable on that body; false when the table maps it to nothing.
	bool makeCandidate(CrcString const & ownerTemplateName, CrcString const & wearableName, Candidate & candidate)
	{
		candidate.objectTemplate = fetchWearable(ownerTemplateName, wearableName, &candidate.hardpointName);
		if (!candidate.objectTemplate)
			return false;
		candidate.slots = getSlotData(*candidate.objectTemplate);
		return true;
	}

	bool containsCrc(std::vector<uint32> const & crcs, uint32 const crc)
	{
		return std::find(crcs.begin(), crcs.end(), crc) != crcs.end();
	}

	// The working room of resolveOcclusion, empty between rebuilds. Each slot named by a
	// candidate gets a small index, so that the rounds read flat lists instead of the
	// templates' names.
	struct OcclusionWork
	{
		std::vector<uint32> slotCrcs;
		// By slot index: the occluders still counting, and whether a shown wearable occludes it.
		std::vector<int> counts;
		std::vector<char> occluded;
		// By candidate: its occupied slot's index (npos for none) and where its occluded
		// slots' indices begin in the flat list (one more entry: the end).
		std::vector<size_t> occupiedSlot;
		std::vector<size_t> occludedBegin;
		std::vector<size_t> occludedSlots;
		std::vector<size_t> pending;

		void clear()
		{
			slotCrcs.clear();
			counts.clear();
			occluded.clear();
			occupiedSlot.clear();
			occludedBegin.clear();
			occludedSlots.clear();
			pending.clear();
		}

		// A handful of slots: walked.
		size_t indexOf(uint32 const slotCrc)
		{
			std::vector<uint32>::const_iterator const found = std::find(slotCrcs.begin(), slotCrcs.end(), slotCrc);
			if (found != slotCrcs.end())
				return static_cast<size_t>(found - slotCrcs.begin());
			slotCrcs.push_back(slotCrc);
			return slotCrcs.size() - 1;
		}

		void markOccluded(size_t const candidate)
		{
			for (size_t at = occludedBegin[candidate]; at < occludedBegin[candidate + 1]; ++at)
				occluded[occludedSlots[at]] = 1;
		}
	};

	size_t const cms_noSlot = static_cast<size_t>(-1);

	// Which candidates occlusion leaves on, marked by index in the shown list. One that
	// occupies a slot another shown wearable occludes is dropped, and its own occlusions stop
	// counting; what remains undecided after the rounds (mutual occluders, the far end of a
	// long chain) is left off.
	void resolveOcclusion(std::vector<Candidate> const & candidates, std::vector<char> & shown, OcclusionWork & work)
	{
		size_t const count = candidates.size();
		for (size_t index = 0; index < count; ++index)
		{
			work.occludedBegin.push_back(work.occludedSlots.size());
			SlotOcclusionPropertyTemplate const * const slots = candidates[index].slots;
			if (!slots)
			{
				work.occupiedSlot.push_back(cms_noSlot);
				continue;
			}
			for (CrcString const & slot : slots->getOccludedSlots())
				work.occludedSlots.push_back(work.indexOf(slot.getCrc()));
			CrcString const & occupied = slots->getOccupiedSlot();
			work.occupiedSlot.push_back(occupied.isEmpty() ? cms_noSlot : work.indexOf(occupied.getCrc()));
		}
		work.occludedBegin.push_back(work.occludedSlots.size());
		work.counts.assign(work.slotCrcs.size(), 0);
		work.occluded.assign(work.slotCrcs.size(), 0);
		for (size_t const slot : work.occludedSlots)
			++work.counts[slot];

		shown.assign(count, 0);
		for (size_t index = 0; index < count; ++index)
		{
			if (!candidates[index].slots)
				shown[index] = 1;
			else if (work.occupiedSlot[index] == cms_noSlot)
			{
				shown[index] = 1;
				work.markOccluded(index);
			}
			else
				work.pending.push_back(index);
		}

		std::vector<size_t> & pending = work.pending;
		for (int round = 0; round < cms_occlusionRounds && !pending.empty(); ++round)
		{
			std::erase_if(pending, [&work](size_t const index) {
				if (!work.occluded[work.occupiedSlot[index]])
					return false;
				for (size_t at = work.occludedBegin[index]; at < work.occludedBegin[index + 1]; ++at)
					--work.counts[work.occludedSlots[at]];
				return true;
			});
			std::erase_if(pending, [&work, &shown](size_t const index) {
				if (work.counts[work.occupiedSlot[index]] >= 1)
					return false;
				shown[index] = 1;
				work.markOccluded(index);
				return true;
			});
		}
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


// The rebuild's working lists, kept by the property between rebuilds (empty, their room
// kept) so that a rebuild seldom allocates.
struct ClientInventoryProperty::RebuildLists
{
	std::vector<ItemTemplate const *> equipment;
	std::vector<uint32> claimedSlots;
	std::vector<Candidate> candidates;
	std::vector<char> shown;
	OcclusionWork occlusion;
	std::vector<Candidate> accepted;
	std::vector<char> kept;

	void clear()
	{
		equipment.clear();
		claimedSlots.clear();
		candidates.clear();
		shown.clear();
		occlusion.clear();
		accepted.clear();
		kept.clear();
	}
};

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

ClientInventoryProperty::ItemTemplates ClientInventoryProperty::dressDisplayCopy(std::shared_ptr<Object> const & copy, Object & player, ItemTemplates const & triedOn, bool * const triedOnShown)
{
	if (triedOnShown)
		*triedOnShown = false;
	ItemTemplates shown;
	if (!copy->getProperty(InventoryProperty::getClassPropertyId()))
		return shown;
	InventoryProperty::Handle const worn(player);
	worn.collectVisibleEquipment(shown);
	for (std::shared_ptr<ItemTemplate const> const & item : triedOn)
		if (mergePreviewItem(copy->getObjectTemplateName(), item, shown) && triedOnShown)
			*triedOnShown = true;
	setupForDisplay(copy, worn.getTemplateNameCrc(), shown);
	for (std::shared_ptr<ItemTemplate const> const & each : shown)
		if (each)
			each->equip(*copy);
	return shown;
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
	m_displayEquipment(),
	m_rebuildLists()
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
	return isEquipmentSlotHidden(PlayerProperty::find(getOwner()), slotCrc);
}

bool ClientInventoryProperty::isEquipmentSlotHidden(PlayerProperty const * const player, uint32 const slotCrc) const
{
	return CharacterOptionTable::getValue(player, slotCrc) != 0 || containsCrc(m_hiddenSlots, slotCrc);
}

void ClientInventoryProperty::collectEquipment(RebuildLists & lists) const
{
	// The templates of the items that are the first equipped one holding some slot of the
	// equipment slot table: what a look-up of each slot of the table finds.
	for (std::shared_ptr<Item> const & item : getEquippedItems())
	{
		ItemTemplate const * const itemTemplate = item ? item->getItemTemplate().get() : nullptr;
		if (!itemTemplate)
			continue;
		bool first = false;
		for (CrcString const & slot : itemTemplate->getEquipmentSlots())
			first = first || (!containsCrc(lists.claimedSlots, slot.getCrc()) && EquipmentSlotTable::hasSlotCrc(slot.getCrc()));
		for (CrcString const & slot : itemTemplate->getEquipmentSlots())
			lists.claimedSlots.push_back(slot.getCrc());
		if (first)
			lists.equipment.push_back(itemTemplate);
	}
}

void ClientInventoryProperty::updateWearables()
{
	// A rebuild started from within this one (none is expected) gets lists of its own.
	std::unique_ptr<RebuildLists> lists = std::move(m_rebuildLists);
	if (!lists)
		lists = std::make_unique<RebuildLists>();

	// The templates stay held for the rebuild: by the display set or by the equipped items.
	std::vector<ItemTemplate const *> & equipment = lists->equipment;
	std::vector<CrcString> const * baseWearables = &cms_noBaseWearables;
	if (m_display)
	{
		for (std::shared_ptr<ItemTemplate const> const & item : m_displayEquipment)
			if (item)
				equipment.push_back(item.get());
		if (m_displayTemplate)
			baseWearables = &m_displayTemplate->getBaseWearables();
	}
	else
	{
		collectEquipment(*lists);
		baseWearables = &getBaseWearables();
	}

	// The owner's player property, found once for every slot's option.
	PlayerProperty const * const player = PlayerProperty::find(getOwner());
	std::erase_if(equipment, [this, player](ItemTemplate const * const item) {
		for (CrcString const & slot : item->getEquipmentSlots())
			if (isEquipmentSlotHidden(player, slot.getCrc()))
				return true;
		return false;
	});

	// The candidates hold every template fetched for them until the rebuild ends.
	Object & owner = getOwner();
	CrcString const & ownerTemplateName = owner.getObjectTemplateName();
	std::vector<Candidate> & candidates = lists->candidates;
	for (ItemTemplate const * const item : equipment)
		for (CrcString const & wearable : item->getWearables())
		{
			Candidate candidate{};
			if (makeCandidate(ownerTemplateName, wearable, candidate))
				candidates.push_back(std::move(candidate));
		}
	std::sort(candidates.begin(), candidates.end(), candidateLess);
	candidates.erase(std::unique(candidates.begin(), candidates.end(), sameCandidate), candidates.end());

	resolveOcclusion(candidates, lists->shown, lists->occlusion);
	// Sorted, as the candidates are.
	std::vector<Candidate> & accepted = lists->accepted;
	for (size_t index = 0; index < candidates.size(); ++index)
		if (lists->shown[index])
			accepted.push_back(std::move(candidates[index]));
	for (CrcString const & wearable : *baseWearables)
	{
		Candidate base{};
		if (!makeCandidate(ownerTemplateName, wearable, base))
			continue;
		if (base.slots && isBaseCovered(accepted, *base.slots))
			continue;
		std::vector<Candidate>::iterator const at = std::lower_bound(accepted.begin(), accepted.end(), base, candidateLess);
		if (at == accepted.end() || !sameCandidate(*at, base))
			accepted.insert(at, std::move(base));
	}

	// What is worn and still wanted stays; what is no longer wanted comes off. Both lists are
	// in the keys' order, so one walk pairs them.
	std::vector<char> & kept = lists->kept;
	kept.assign(accepted.size(), 0);
	size_t next = 0;
	for (Worn::iterator worn = m_worn.begin(); worn != m_worn.end();)
	{
		WornKey const & key = worn->first;
		int order = -1;
		while (next < accepted.size() && (order = compareKeys(accepted[next].objectTemplate.get(), *accepted[next].hardpointName, key.objectTemplate.get(), key.hardpointName)) < 0)
			++next;
		if (next < accepted.size() && order == 0)
		{
			kept[next] = 1;
			++next;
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
		Candidate const & wanted = accepted[index];
		std::shared_ptr<Object> const child = wanted.objectTemplate->createObject();
		if (!child)
			continue;
		owner.addChildObject(child, *wanted.hardpointName);
		m_worn.emplace(WornKey{wanted.objectTemplate, *wanted.hardpointName}, child);
	}
	m_rebuild = false;

	// Nothing fetched stays held.
	lists->clear();
	m_rebuildLists = std::move(lists);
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
