/*
 * Keeps the list of marketing category names in file-scope state, filled by load from the table
 * file and checked by validate. install must run first: it queues load on the initialize chain and
 * creates the event context that load fires on, so listeners hear of every load. remove clears
 * both.
 */
#include "shared/inventory/ItemMarketingCategoryTable.h"

#include "shared/core/NameTableReading.h"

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

namespace ItemMarketingCategoryTableNamespace
{
	Tag const cms_marketingCategoryVersion0000 = makeTag("0000");

	std::vector<CrcString> ms_marketingCategories;
	std::unique_ptr<LocalEventContext> ms_marketingCategoryEventContext;
}

using namespace ItemMarketingCategoryTableNamespace;

char const * const ItemMarketingCategoryTable::cms_fileName = "system/item_marketing_category_table.xml";

void ItemMarketingCategoryTable::install()
{
	InitializeChain::add(load, "ItemMarketingCategoryTable");
	ExitChain::add(remove, "ItemMarketingCategoryTable");
	// The context exists before the initialize chain runs load, so the first load already fires
	// the changed event.
	ms_marketingCategoryEventContext = std::make_unique<LocalEventContext>();
}

void ItemMarketingCategoryTable::remove()
{
	ms_marketingCategoryEventContext.reset();
	ms_marketingCategories.clear();
}

void ItemMarketingCategoryTable::load()
{
	ms_marketingCategories.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<CrcString> categories;
	reader->enterForm(makeTag("IMCT"));
	if (reader->getCurrentTag() == cms_marketingCategoryVersion0000)
	{
		reader->enterForm(cms_marketingCategoryVersion0000);
		NameTableReading::readNameChunk(*reader, makeTag("DATA"), categories);
		reader->exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// Sorted by text with duplicates kept; names read as "weapons", "armor" are listed as "armor",
	// "weapons". The list is built aside and moved in, so the table never shows a half-read file.
	std::sort(categories.begin(), categories.end(), CrcStringTextLess());
	ms_marketingCategories = std::move(categories);

	// After remove the context is gone, so a load then fires nothing.
	if (ms_marketingCategoryEventContext)
		FileResource::getChangedEvent().fire(*ms_marketingCategoryEventContext);
}

std::vector<CrcString> const & ItemMarketingCategoryTable::getCategories()
{
	return ms_marketingCategories;
}

void ItemMarketingCategoryTable::validate(CrcString const & category, CrcString const & ownerName)
{
	if (category.isEmpty())
	{
		WARNING(true, ("'%s' missing marketing category", ownerName.getString()));
		return;
	}
	// A plain linear search by equality; the sort order plays no part here.
	bool const known = std::find(ms_marketingCategories.begin(), ms_marketingCategories.end(), category) != ms_marketingCategories.end();
	WARNING(!known, ("'%s' specifies unknown marketing category: '%s'", ownerName.getString(), category.getString()));
}

LocalEventContext * ItemMarketingCategoryTable::getLocalEventContext()
{
	return ms_marketingCategoryEventContext.get();
}
