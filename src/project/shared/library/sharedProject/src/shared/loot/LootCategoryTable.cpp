/*
 * Holds the list of valid loot category names read from the category table file. install queues
 * load on the initialize chain and remove on the exit chain, and creates the event context. load
 * clears the list, reads one name after another to the end of the version chunk, swaps them in and
 * fires the changed event. validate looks a category up in that list, so a check made before the
 * first load warns for every non-empty category.
 */
#include "shared/loot/LootCategoryTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>

namespace LootCategoryTableNamespace
{
	std::vector<CrcString> ms_categories;
	std::unique_ptr<LocalEventContext> ms_categoryEventContext;
}

using namespace LootCategoryTableNamespace;

char const * const LootCategoryTable::cms_fileName = "system/lootcategory_table.xml";

void LootCategoryTable::install()
{
	ProjectInitializeChain::add(load, "LootCategoryTable");
	ExitChain::add(remove, "LootCategoryTable");
	ms_categoryEventContext = std::make_unique<LocalEventContext>();
}

void LootCategoryTable::remove()
{
	ms_categoryEventContext.reset();
	ms_categories.clear();
}

void LootCategoryTable::load()
{
	// Cleared before the read; the names land in a local vector and replace the list only once the
	// whole chunk has been read.
	ms_categories.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<CrcString> categories;
	reader->enterForm(makeTag("LCAT"));
	if (reader->getCurrentTag() != makeTag("0000"))
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterChunk(makeTag("0000"));
	while (!reader->isAtEndOfChunk())
	{
		CrcString category;
		reader->readString(category);
		categories.push_back(std::move(category));
	}
	reader->exitChunk();
	reader->exitForm();
	ms_categories = std::move(categories);

	if (ms_categoryEventContext)
		FileResource::getChangedEvent().fire(*ms_categoryEventContext);
}

std::vector<CrcString> const & LootCategoryTable::getCategories()
{
	return ms_categories;
}

void LootCategoryTable::validate(CrcString const & category, CrcString const & context)
{
	if (category.isEmpty())
		return;
	// A linear search by exact equality; repeats in the list do not change the result.
	bool const known = std::find(ms_categories.begin(), ms_categories.end(), category) != ms_categories.end();
	WARNING(!known, ("'%s' specifies unknown loot category: '%s'", context.getString(), category.getString()));
}

LocalEventContext * LootCategoryTable::getLocalEventContext()
{
	return ms_categoryEventContext.get();
}
