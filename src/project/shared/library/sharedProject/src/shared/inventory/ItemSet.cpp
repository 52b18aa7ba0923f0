/*
 * Holds one item set file: a name, the item template names and the effects earned at given
 * equipped counts. load reads either file version and turns version "0000" into one effect
 * requiring every item. Both load and decodeData leave the effects sorted by compareEffects, which
 * getEffect relies on when it scans from the back. save always writes "0001", and encodeData and
 * decodeData move the same fields to and from the editor's DataEncoder. validate only warns,
 * checking counts and files, and each effect template's category, persistence and duration.
 */
#include "shared/inventory/ItemSet.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/core/NameTableReading.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/file/FileSystem.h"

#include <algorithm>
#include <memory>

namespace ItemSetNamespace
{
	Tag const cms_itemSetTag = makeTag("ISET");
	Tag const cms_itemSetVersion0000 = makeTag("0000");
	Tag const cms_itemSetVersion0001 = makeTag("0001");
	Tag const cms_itemSetDataTag = makeTag("DATA");
	Tag const cms_itemSetItemsTag = makeTag("ITEM");
	Tag const cms_itemSetEffectsTag = makeTag("EFFE");

	char const * const cms_itemSetNameLabel = "name";
	char const * const cms_itemSetItemLabel = "item";
	char const * const cms_itemSetItemsLabel = "items";
	char const * const cms_itemSetEffectLabel = "effect";
	char const * const cms_itemSetEffectsLabel = "effects";
	char const * const cms_itemSetCountLabel = "required item count";
}

using namespace ItemSetNamespace;

// Ties in count break on the name text, so the order does not depend on the file; stable_sort
// keeps exact duplicates in file order.
bool ItemSet::compareEffects(Effect const & lhs, Effect const & rhs)
{
	if (lhs.requiredItemCount != rhs.requiredItemCount)
		return lhs.requiredItemCount < rhs.requiredItemCount;
	return lhs.abilityEffect.getStdString() < rhs.abilityEffect.getStdString();
}

CrcString const & ItemSet::getAbilityEffectCategory()
{
	static CrcString const s_category("itemset");
	return s_category;
}

ItemSet::ItemSet(CrcString const & fileName) :
	FileResource(fileName),
	m_name(),
	m_items(),
	m_effects()
{
	load(*DataFileReadInterface::open(fileName));
}

ItemSet::~ItemSet() = default;

void ItemSet::reload()
{
	// Reads the file under the resource's name again, replacing the name, items and effects.
	load(*DataFileReadInterface::open(FileResource::getName()));
}

void ItemSet::load(DataFileReadInterface & reader)
{
	// Emptied first, so reading again replaces rather than adds; an unknown version leaves both
	// empty.
	m_items.clear();
	m_effects.clear();
	reader.enterForm(cms_itemSetTag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_itemSetVersion0001)
	{
		reader.enterForm(cms_itemSetVersion0001);
		reader.enterChunk(cms_itemSetDataTag);
		reader.readString(m_name);
		reader.exitChunk();
		NameTableReading::readNameChunk(reader, cms_itemSetItemsTag, m_items);
		reader.enterChunk(cms_itemSetEffectsTag);
		// Each effect is a name followed by a count, repeated to the end of the chunk.
		while (!reader.isAtEndOfChunk())
		{
			Effect effect;
			reader.readString(effect.abilityEffect);
			effect.requiredItemCount = reader.readInt32();
			m_effects.push_back(effect);
		}
		reader.exitChunk();
		reader.exitForm();
		std::stable_sort(m_effects.begin(), m_effects.end(), compareEffects);
	}
	else if (version == cms_itemSetVersion0000)
	{
		// Version "0000" has a chunk, not a form, under "ISET", holding the name, one effect name,
		// then item names to the chunk's end.
		reader.enterChunk(cms_itemSetVersion0000);
		reader.readString(m_name);
		Effect effect;
		reader.readString(effect.abilityEffect);
		NameTableReading::readNamesToEndOfChunk(reader, m_items);
		// The one effect needs every item: a set of 4 items gets a count of 4.
		effect.requiredItemCount = static_cast<int32>(m_items.size());
		m_effects.push_back(effect);
		reader.exitChunk();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

// Writes the items and effects in their current order, whatever version was read.
void ItemSet::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_itemSetTag);
	writer.insertForm(cms_itemSetVersion0001);
	writer.insertChunk(cms_itemSetDataTag);
	writer.writeString(m_name, cms_itemSetNameLabel);
	writer.exitChunk();
	writer.insertChunk(cms_itemSetItemsTag);
	for (CrcString const & item : m_items)
		writer.writeString(item, cms_itemSetItemLabel);
	writer.exitChunk();
	writer.insertChunk(cms_itemSetEffectsTag);
	for (Effect const & effect : m_effects)
	{
		writer.writeString(effect.abilityEffect, cms_itemSetEffectLabel);
		writer.writeInt32(effect.requiredItemCount, cms_itemSetCountLabel);
	}
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void ItemSet::validate() const
{
	char const * const fileName = FileResource::getName().getString();
	WARNING(m_name.empty(), ("%s has no name", fileName));
	WARNING(m_items.empty(), ("%s contains no items", fileName));
	for (CrcString const & item : m_items)
		WARNING(!FileSystem::exists(item, true), ("%s contains missing item %s", fileName, item.getString()));

	CrcString const & category = getAbilityEffectCategory();
	for (Effect const & effect : m_effects)
	{
		// The count must lie between 1 and the number of items: with 3 items, a count of 0 or 4
		// warns.
		WARNING(effect.requiredItemCount < 1 || static_cast<size_t>(effect.requiredItemCount) > m_items.size(),
			("%s has effect for invalid item count %d (1-%zd)", fileName, effect.requiredItemCount, m_items.size()));
		WARNING(!FileSystem::exists(effect.abilityEffect, true), ("%s references missing abilityeffect %s", fileName, effect.abilityEffect.getString()));
		std::shared_ptr<AbilityEffectTemplate const> const effectTemplate = AbilityEffectTemplateList::fetch(effect.abilityEffect);
		// Without a template, the checks that read it are skipped for this effect.
		if (!effectTemplate)
			continue;
		char const * const effectName = effect.abilityEffect.getString();
		WARNING(effectTemplate->isPersistent(), ("%s effect %s should not persist", fileName, effectName));
		WARNING(effectTemplate->getCategory() != category,
			("%s references effect %s with incorrect category (should be %s)", fileName, effectName, category.getString()));
		WARNING(effectTemplate->getDuration() != -1.0f,
			("%s references effect %s with duration %g (should be -1)", fileName, effectName, static_cast<double>(effectTemplate->getDuration())));
	}
}

void ItemSet::encodeData(DataEncoder & encoder) const
{
	encoder.setString(cms_itemSetNameLabel, m_name);
	encoder.setFileNameList(cms_itemSetItemsLabel, cms_itemSetItemLabel, "choose item", "item", m_items);
	// Each element starts as a copy of this empty effect, which setList also receives as the
	// list's template.
	DataEncoder elementTemplate;
	elementTemplate.setFileName(cms_itemSetEffectLabel, "Choose abilityeffect", "abilityeffect/itemset", CrcString(), false);
	std::vector<DataEncoder> elements(m_effects.size(), elementTemplate);
	for (size_t index = 0; index < m_effects.size(); ++index)
	{
		elements[index].setFileName(cms_itemSetEffectLabel, "Choose abilityeffect", "abilityeffect/itemset", m_effects[index].abilityEffect, false);
		elements[index].setInteger(cms_itemSetCountLabel, m_effects[index].requiredItemCount);
	}
	encoder.setList(cms_itemSetEffectsLabel, elementTemplate, elements);
}

void ItemSet::decodeData(DataEncoder const & encoder)
{
	encoder.getString(cms_itemSetNameLabel, m_name);
	encoder.getFileNameList(cms_itemSetItemsLabel, cms_itemSetItemLabel, m_items);
	std::vector<DataEncoder> elements;
	// Effects are replaced only when the list is present; an element without a count gets 1.
	if (encoder.getList(cms_itemSetEffectsLabel, elements))
	{
		m_effects.clear();
		for (DataEncoder const & element : elements)
		{
			Effect effect;
			effect.requiredItemCount = 1;
			element.getFileName(cms_itemSetEffectLabel, effect.abilityEffect);
			int count = 1;
			if (element.getInteger(cms_itemSetCountLabel, count))
				effect.requiredItemCount = count;
			m_effects.push_back(effect);
		}
	}
	// Sorted even when the list was absent, so the order getEffect needs holds either way.
	std::stable_sort(m_effects.begin(), m_effects.end(), compareEffects);
}

std::string const & ItemSet::getName() const
{
	return m_name;
}

std::vector<CrcString> const & ItemSet::getItems() const
{
	return m_items;
}

std::vector<ItemSet::Effect> const & ItemSet::getEffects() const
{
	return m_effects;
}

CrcString const & ItemSet::getEffect(int32 const equippedCount) const
{
	// Static, so the returned reference stays valid after the call.
	static CrcString const s_none;
	// Scanning from the back of the ascending order finds the largest qualifying count first: with
	// effects at 2 and 4 items, 3 equipped gives the first, 5 gives the second and 1 gives none.
	for (auto effect = m_effects.rbegin(); effect != m_effects.rend(); ++effect)
		if (effect->requiredItemCount <= equippedCount)
			return effect->abilityEffect;
	return s_none;
}
