/*
 * Keeps a list of ability effect category names and, when performed, removes every effect on the
 * object whose template belongs to one of them. The list is written as one string per category
 * with no count, so load reads until the chunk ends. The editor round-trips the list as a
 * selection list over the category table's names, and validate has that table check each name.
 */
#include "shared/ability/objectAction/RemoveAbilityEffectCategoryObjectAction.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/core/ChunkForm.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <memory>

namespace RemoveAbilityEffectCategoryObjectActionNamespace
{
	Tag const cms_effectCategoryActionVersion = makeTag("0000");
}

using namespace RemoveAbilityEffectCategoryObjectActionNamespace;

Tag const RemoveAbilityEffectCategoryObjectAction::cms_tag = makeTag("RAEC");
char const * const RemoveAbilityEffectCategoryObjectAction::cms_name = "RemoveAbilityEffectCategoryObjectAction";

std::vector<CrcString> const & RemoveAbilityEffectCategoryObjectAction::getCategories() const
{
	return m_categories;
}

void RemoveAbilityEffectCategoryObjectAction::perform(Object & object) const
{
	// The effects are gathered into a local vector first, so removals made in the loop do not
	// alter the list being walked.
	std::vector<std::shared_ptr<AbilityEffect>> effects;
	GetAbilityEffectsQuery::ask(object, effects, false);
	for (std::shared_ptr<AbilityEffect> const & effect : effects)
	{
		// A null effect, or one without a template, is skipped rather than dereferenced.
		std::shared_ptr<AbilityEffectTemplate const> const effectTemplate = effect ? effect->getTemplate() : nullptr;
		// A linear search of the list, so a duplicated category still matches each effect once. An
		// empty list matches nothing, and nothing is removed.
		if (effectTemplate && std::find(m_categories.begin(), m_categories.end(), effectTemplate->getCategory()) != m_categories.end())
			AbilityEffectInterface::removeAbilityEffect(object, effectTemplate->getName());
	}
}

void RemoveAbilityEffectCategoryObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, cms_effectCategoryActionVersion);
	for (CrcString const & category : m_categories)
		writer.writeString(category, AbilityEffectCategoryTable::cms_categoryLabel);
	ChunkForm::exit(writer);
}

void RemoveAbilityEffectCategoryObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, cms_effectCategoryActionVersion);
	// Cleared first, so loading into a used object replaces the list instead of appending to it.
	m_categories.clear();
	while (!reader.isAtEndOfChunk())
		reader.readString(m_categories.emplace_back());
	ChunkForm::exit(reader);
}

void RemoveAbilityEffectCategoryObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getStringSelectionList(AbilityEffectCategoryTable::cms_categoriesLabel, AbilityEffectCategoryTable::cms_categoryLabel, m_categories);
}

void RemoveAbilityEffectCategoryObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setStringSelectionList(AbilityEffectCategoryTable::cms_categoriesLabel, AbilityEffectCategoryTable::cms_categoryLabel, AbilityEffectCategoryTable::getCategories(), m_categories);
}

std::string RemoveAbilityEffectCategoryObjectAction::describe() const
{
	// Only the class name; the categories are not part of the description.
	return cms_name;
}

void RemoveAbilityEffectCategoryObjectAction::validate(CrcString const & ownerName, void *) const
{
	for (CrcString const & category : m_categories)
		AbilityEffectCategoryTable::validate(category, ownerName);
}
