/*
 * Maps each item template, by the CRC of its file name, to every item set that lists it, loading
 * this on the ProjectInitializeChain, and works out which set effects a group of equipped items
 * earns. getSetAbilityEffects counts, for each set reached through an equipped item, how many of
 * that set's items are equipped, and asks the set for the effect at that count.
 * updateSetAbilityEffects compares the result with the object's active effects. It removes the
 * "itemset" effects no longer earned and adds the earned ones not yet active.
 */
#include "shared/inventory/ItemSetTable.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/inventory/ItemSet.h"
#include "shared/inventory/ItemSetList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/object/Object.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <vector>

namespace ItemSetTableNamespace
{
	Tag const cms_itemSetTableTag = makeTag("ISTB");
	Tag const cms_itemSetTableVersion0000 = makeTag("0000");

	// Equal keys keep their order of insertion.
	std::multimap<uint32, std::shared_ptr<ItemSet const>> ms_itemSets;
}

using namespace ItemSetTableNamespace;

char const * const ItemSetTable::cms_fileName = "system/item_set_table.xml";

void ItemSetTable::install()
{
	ExitChain::add(remove, "ItemSetTable");
	ProjectInitializeChain::add(load, "ItemSetTable");
}

void ItemSetTable::remove()
{
	ms_itemSets.clear();
}

void ItemSetTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name);
	// Cleared before reading, so a second load does not duplicate entries.
	ms_itemSets.clear();
	reader->enterForm(cms_itemSetTableTag);
	if (reader->getCurrentTag() == cms_itemSetTableVersion0000)
	{
		reader->enterChunk(cms_itemSetTableVersion0000);
		while (!reader->isAtEndOfChunk())
		{
			CrcString setName;
			reader->readString(setName);
			// Set names go through ItemSetList, so a missing set file comes back as the default
			// set under that name.
			std::shared_ptr<ItemSet const> const itemSet = ItemSetList::fetch(setName);
			// An item in two sets gets two entries, one per set.
			for (CrcString const & item : itemSet->getItems())
				ms_itemSets.emplace(item.getCrc(), itemSet);
		}
		reader->exitChunk();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
}

void ItemSetTable::getSetAbilityEffects(EquippedItems const & equipped, SetAbilityEffects & effects)
{
	for (uint32 const crc : equipped)
	{
		// A set is reached once per equipped item it holds; the effects map keeps the first set
		// for each template and ignores repeats.
		auto const range = ms_itemSets.equal_range(crc);
		for (auto entry = range.first; entry != range.second; ++entry)
		{
			std::shared_ptr<ItemSet const> const & itemSet = entry->second;
			std::vector<CrcString> const & items = itemSet->getItems();
			// Counts the set's items that are equipped: set items A, B and C, with A, C and X
			// equipped, give 2.
			int32 const count = static_cast<int32>(std::count_if(items.begin(), items.end(), [&equipped](CrcString const & item) { return equipped.count(item.getCrc()) != 0; }));
			CrcString const & effectName = itemSet->getEffect(count);
			if (effectName.isEmpty())
				continue;
			std::shared_ptr<AbilityEffectTemplate const> const effectTemplate = AbilityEffectTemplateList::fetch(effectName);
			if (effectTemplate)
				effects.emplace(effectTemplate, itemSet);
		}
	}
}

void ItemSetTable::updateSetAbilityEffects(Object & object, EquippedItems const & equipped, bool const client)
{
	SetAbilityEffects earned;
	getSetAbilityEffects(equipped, earned);

	std::vector<std::shared_ptr<AbilityEffect>> active;
	GetAbilityEffectsQuery::ask(object, active, false);

	CrcString const & category = ItemSet::getAbilityEffectCategory();
	for (std::shared_ptr<AbilityEffect> const & effect : active)
	{
		std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate = effect->getTemplate();
		// Only "itemset" effects are touched, and those still earned stay.
		if (effectTemplate->getCategory() == category && earned.count(effectTemplate) == 0)
			AbilityEffectInterface::removeAbilityEffect(object, effectTemplate->getName());
	}

	for (auto const & entry : earned)
	{
		std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate = entry.first;
		// Matched by template pointer, so an earned effect already running is not added a second
		// time.
		bool const isActive = std::any_of(active.begin(), active.end(), [&effectTemplate](std::shared_ptr<AbilityEffect> const & effect) { return effect->getTemplate() == effectTemplate; });
		if (isActive)
			continue;
		if (client)
		{
			bool added = false;
			AddAbilityEffectEvent::fire(object, effectTemplate->getName(), std::shared_ptr<Object>(), added);
		}
		else
			AbilityEffectInterface::addAbilityEffect(object, effectTemplate, std::shared_ptr<Object>());
	}
}
