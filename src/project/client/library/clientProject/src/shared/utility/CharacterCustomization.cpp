/*
 * Moves and randomizes a character's customization choices within one creation table entry, and
 * warms the item and object templates that an entry can show. stepCategory moves a category's
 * choice cyclically, and randomizeCategory and randomizeAll both go through it.
 * installCreationDataPreload hands the creation table a preloader that holds the warmed templates
 * by entry index until the ExitChain removes it.
 */
#include "shared/utility/CharacterCustomization.h"

#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"

#include "shared/inventory/WearableTable.h"

#include "shared/core/CallChain.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/random/Random.h"

namespace CharacterCustomizationNamespace
{
	// Null for a category the entry does not have.
	std::vector<CharacterCreationTable::Subcategory> const * findCategory(CharacterCreationTable::Entry const & entry, CrcString const & category)
	{
		CharacterCreationTable::CustomizationCategories::const_iterator const found = entry.customizationCategories.find(category);
		return found != entry.customizationCategories.end() ? &found->second : nullptr;
	}

	// What the load window's requests warm, kept by entry index so the next windows find it cached.
	class CreationDataPreload : public CharacterCreationTable::CreationDataPreloader
	{
	public:
		void preloadCreationData(int const index) override
		{
			if (index < 0 || index >= CharacterCreationTable::getNumberOfEntries())
				return;
			// Resetting drops what this index held before fetching again, so each index keeps only
			// its latest set while other indices stay held.
			Kept & kept = m_kept[index];
			kept = Kept();
			CharacterCustomization::preloadAssets(CharacterCreationTable::getEntry(index), kept.itemTemplates, kept.objectTemplates);
		}

	private:
		struct Kept
		{
			std::vector<std::shared_ptr<ItemTemplate const>> itemTemplates;
			std::vector<std::shared_ptr<ObjectTemplate const>> objectTemplates;
		};

		std::map<int, Kept> m_kept;
	};

	std::unique_ptr<CreationDataPreload> ms_creationDataPreload;

	void removeCreationDataPreload()
	{
		// The creation table is unhooked before the preloader is destroyed, so it is never left
		// holding a pointer to a deleted object.
		CharacterCreationTable::installCreationDataPreloader(nullptr);
		ms_creationDataPreload.reset();
	}
}

using namespace CharacterCustomizationNamespace;

void CharacterCustomization::stepCategory(CrcString const & category, int const delta, CharacterCreationTable::Entry const & entry, Selections & selections)
{
	std::vector<CharacterCreationTable::Subcategory> const * const options = findCategory(entry, category);
	if (!options)
		return;
	// A category met for the first time starts at option 0, and it is recorded even when it turns
	// out to have no options.
	Selection & selection = selections.try_emplace(category, Selection{category, 0}).first->second;
	int const count = static_cast<int>(options->size());
	if (count <= 0)
		return;
	// In 64 bits, so that no delta overflows the sum.
	int64 const index = (static_cast<int64>(selection.option) + delta) % count;
	selection.option = static_cast<int>(index < 0 ? index + count : index);
}

void CharacterCustomization::randomizeCategory(CrcString const & category, CharacterCreationTable::Entry const & entry, Selections & selections)
{
	std::vector<CharacterCreationTable::Subcategory> const * const options = findCategory(entry, category);
	if (!options || options->empty())
		return;
	int const count = static_cast<int>(options->size());
	// A step from 1 to count - 1 always lands on a different option, and with one option the step
	// is 0. Example: 4 options, option 2 and a step of 3 give (2 + 3) % 4 = 1.
	stepCategory(category, count > 1 ? Random::random(1, count - 1) : 0, entry, selections);
}

void CharacterCustomization::randomizeAll(CharacterCreationTable::Entry const & entry, Selections & selections)
{
	for (auto const & category : entry.customizationCategories)
		randomizeCategory(category.first, entry, selections);
}

void CharacterCustomization::preloadAssets(CharacterCreationTable::Entry const & entry, std::vector<std::shared_ptr<ItemTemplate const>> & itemTemplates, std::vector<std::shared_ptr<ObjectTemplate const>> & objectTemplates)
{
	for (auto const & category : entry.customizationCategories)
		for (CharacterCreationTable::Subcategory const & option : category.second)
			for (CrcString const & itemTemplateName : option.itemTemplates)
			{
				std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(itemTemplateName);
				// A missing item template is skipped along with its wearables.
				if (!itemTemplate)
					continue;
				itemTemplates.push_back(itemTemplate);
				for (CrcString const & wearable : itemTemplate->getWearables())
				{
					// The attachment depends on the entry's scene object template as well as on
					// the wearable; only its object template name is used.
					CrcString const & objectTemplateName = WearableTable::getWearableAttachment(entry.uiSceneObjectTemplate, wearable).second;
					if (!objectTemplateName.isEmpty())
						objectTemplates.push_back(ObjectTemplateList::fetch(objectTemplateName));
				}
			}
}

void CharacterCustomization::installCreationDataPreload()
{
	// Calling this again replaces the preloader, and the templates the old one held are released.
	ms_creationDataPreload = std::make_unique<CreationDataPreload>();
	CharacterCreationTable::installCreationDataPreloader(ms_creationDataPreload.get());
	ExitChain::add(removeCreationDataPreload, "CharacterCustomization");
}
