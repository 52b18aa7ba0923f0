/*
 * Keeps a sorted list of achievement display category names with no repeats. install queues load
 * on the InitializeChain and remove on the ExitChain, and creates the event context. load rebuilds
 * the list from the data file and fires the changed event. load is public, so callers may also
 * reread the file outside the chain.
 */
#include "shared/player/AchievementDisplayCategoryTable.h"

#include "shared/core/NameTableReading.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>

namespace AchievementDisplayCategoryTableNamespace
{
	Tag const cms_displayCategoryVersion0000 = makeTag("0000");

	std::vector<CrcString> ms_displayCategories;
	std::unique_ptr<LocalEventContext> ms_displayCategoryEventContext;
}

using namespace AchievementDisplayCategoryTableNamespace;

char const * const AchievementDisplayCategoryTable::cms_fileName = "system/achievement_display_category_table.xml";
char const * const AchievementDisplayCategoryTable::cms_achievementDisplayCategoriesLabel = "Achievement Display Categories";
char const * const AchievementDisplayCategoryTable::cms_achievementDisplayCategoryLabel = "Achievement Display Category";

void AchievementDisplayCategoryTable::install()
{
	InitializeChain::add(load, "AchievementDisplayCategoryTable");
	ExitChain::add(remove, "AchievementDisplayCategoryTable");
	ms_displayCategoryEventContext = std::make_unique<LocalEventContext>();
}

void AchievementDisplayCategoryTable::remove()
{
	ms_displayCategories.clear();
	ms_displayCategoryEventContext.reset();
}

void AchievementDisplayCategoryTable::load()
{
	ms_displayCategories.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<CrcString> categories;
	reader->enterForm(makeTag("ADCT"));
	// The version form is entered by the fixed "0000" tag after this check, not by whatever tag
	// was found.
	if (reader->getCurrentTag() != cms_displayCategoryVersion0000)
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterForm(cms_displayCategoryVersion0000);
	NameTableReading::readNameChunk(*reader, makeTag("DATA"), categories);
	reader->exitForm();
	reader->exitForm();
	// Sorting by text puts equal names next to each other, so unique can drop the repeats. For
	// example, "b", "a", "b" becomes "a", "b".
	std::sort(categories.begin(), categories.end(), CrcStringTextLess());
	categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
	ms_displayCategories = std::move(categories);

	// The context is null after remove, so a reload at that point fires nothing.
	if (ms_displayCategoryEventContext)
		FileResource::getChangedEvent().fire(*ms_displayCategoryEventContext);
}

std::vector<CrcString> const & AchievementDisplayCategoryTable::getCategories()
{
	return ms_displayCategories;
}

LocalEventContext * AchievementDisplayCategoryTable::getLocalEventContext()
{
	return ms_displayCategoryEventContext.get();
}
