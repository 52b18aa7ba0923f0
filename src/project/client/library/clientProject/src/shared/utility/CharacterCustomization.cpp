#include "shared/utility/CharacterCustomization.h"

#include "shared/game/SessionAccountCollaborators.h"

#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/random/Random.h"

void CharacterCustomization::stepCategory(CrcString const & category, int const delta, CharacterCreationTable::Entry const & entry, Selections & selections)
{
	CharacterCreationTable::Category const * const options = entry.findCategory(category);
	if (!options)
		return;
	Selection & selection = selections.try_emplace(category, Selection{category, 0}).first->second;
	int const count = static_cast<int>(options->subcategories.size());
	if (count <= 0)
		return;
	// In 64 bits, so that no delta overflows the sum.
	int64 const index = (static_cast<int64>(selection.option) + delta) % count;
	selection.option = static_cast<int>(index < 0 ? index + count : index);
}

void CharacterCustomization::randomizeCategory(CrcString const & category, CharacterCreationTable::Entry const & entry, Selections & selections)
{
	CharacterCreationTable::Category const * const options = entry.findCategory(category);
	if (!options || options->subcategories.empty())
		return;
	int const count = static_cast<int>(options->subcategories.size());
	stepCategory(category, count > 1 ? Random::random(1, count - 1) : 0, entry, selections);
}

void CharacterCustomization::randomizeAll(CharacterCreationTable::Entry const & entry, Selections & selections)
{
	for (CharacterCreationTable::Category const & category : entry.customizationCategories)
		randomizeCategory(category.name, entry, selections);
}

void CharacterCustomization::preloadAssets(CharacterCreationTable::Entry const & entry, std::vector<std::shared_ptr<ItemTemplate const>> & itemTemplates, std::vector<std::shared_ptr<ObjectTemplate const>> & objectTemplates)
{
	for (CharacterCreationTable::Category const & category : entry.customizationCategories)
		for (CharacterCreationTable::Subcategory const & option : category.subcategories)
			for (CrcString const & itemTemplateName : option.itemTemplates)
			{
				std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(itemTemplateName);
				if (!itemTemplate)
					continue;
				itemTemplates.push_back(itemTemplate);
				for (CrcString const & wearable : itemTemplate->getWearableNames())
				{
					CrcString const & objectTemplateName = WearableTable::getOcclusionNames(entry.displayTemplate, wearable).second;
					if (!objectTemplateName.isEmpty())
						objectTemplates.push_back(ObjectTemplateList::fetch(objectTemplateName));
				}
			}
}
