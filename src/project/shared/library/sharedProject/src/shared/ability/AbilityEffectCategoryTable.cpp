/*
 * Reads the category names through VersionedDataFile, sorts them by text and swaps them into the
 * table in one step, then fires the file-changed event on the table's own event context. install
 * only queues load on the InitializeChain, so the table is empty until that chain runs. validate
 * relies on the sorted order for its binary search.
 */
#include "shared/ability/AbilityEffectCategoryTable.h"

#include "shared/core/NameTableReading.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"

#include <algorithm>
#include <memory>

namespace AbilityEffectCategoryTableNamespace
{
	// The same tag names both the accepted version and the chunk the names are read from.
	Tag const cms_abilityEffectCategoryVersion0000 = makeTag("0000");

	std::vector<CrcString> ms_abilityEffectCategories;
	std::unique_ptr<LocalEventContext> ms_abilityEffectCategoryEventContext;

	// Read whole before the table takes the names, so that it is never left unsorted.
	void readAbilityEffectCategoryVersion0000(DataFileReadInterface & reader, Tag)
	{
		std::vector<CrcString> categories;
		NameTableReading::readNameChunk(reader, cms_abilityEffectCategoryVersion0000, categories);
		// The same comparator as the binary search in validate; any other order would make known
		// names look unknown.
		std::sort(categories.begin(), categories.end(), CrcStringTextLess());
		ms_abilityEffectCategories.swap(categories);
	}
}

using namespace AbilityEffectCategoryTableNamespace;

char const * const AbilityEffectCategoryTable::cms_fileName = "system/abilityeffectcategory_table.xml";
char const * const AbilityEffectCategoryTable::cms_categoriesLabel = "AbilityEffectCategories";
char const * const AbilityEffectCategoryTable::cms_categoryLabel = "AbilityEffectCategory";

void AbilityEffectCategoryTable::install()
{
	// Created before the InitializeChain can run load, so the first load already has a context to
	// fire on.
	ms_abilityEffectCategoryEventContext = std::make_unique<LocalEventContext>();
	InitializeChain::add(load, "AbilityEffectCategoryTable");
	ExitChain::add(remove, "AbilityEffectCategoryTable");
}

void AbilityEffectCategoryTable::remove()
{
	ms_abilityEffectCategories.clear();
	ms_abilityEffectCategoryEventContext.reset();
}

void AbilityEffectCategoryTable::load()
{
	// Cleared first so that a load whose reader never runs does not keep the earlier names.
	ms_abilityEffectCategories.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("AECT"), {cms_abilityEffectCategoryVersion0000}, &readAbilityEffectCategoryVersion0000);

	// A load run without install updates the names but fires no event.
	if (ms_abilityEffectCategoryEventContext)
		FileResource::getChangedEvent().fire(*ms_abilityEffectCategoryEventContext);
}

std::vector<CrcString> const & AbilityEffectCategoryTable::getCategories()
{
	return ms_abilityEffectCategories;
}

void AbilityEffectCategoryTable::validate(CrcString const & category, CrcString const & referringName)
{
	// An empty category means none was chosen and never warns.
	if (category.isEmpty())
		return;
	// Exact match on the sorted text, so "Stun" and "stun" are different categories.
	bool const known = std::binary_search(ms_abilityEffectCategories.begin(), ms_abilityEffectCategories.end(), category, CrcStringTextLess());
	WARNING(!known, ("%s specifies unknown ability effect category: %s", referringName.getString(), category.getString()));
}

LocalEventContext * AbilityEffectCategoryTable::getLocalEventContext()
{
	return ms_abilityEffectCategoryEventContext.get();
}
