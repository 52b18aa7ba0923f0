/*
 * Loads the editor's gold-tracking category names, sorted by text, together with a fixed array of
 * server category names from one version-0003 form. install registers load on the InitializeChain.
 * The server array is written straight into the global while the file is read, whereas the editor
 * names go through a local vector that is sorted before it is moved in. After each load the
 * changed event fires on the table's context.
 */
#include "shared/player/GoldTrackingCategoryTable.h"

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

namespace GoldTrackingCategoryTableNamespace
{
	Tag const cms_goldTrackingVersion0003 = makeTag("0003");

	std::vector<CrcString> ms_goldTrackingCategories;
	GoldTrackingCategoryTable::ServerCategories ms_goldTrackingServerCategories;
	std::unique_ptr<LocalEventContext> ms_goldTrackingEventContext;

	void readGoldTrackingVersion0003(DataFileReadInterface & reader, std::vector<CrcString> & categories)
	{
		reader.enterForm(cms_goldTrackingVersion0003);
		// Fills categories from the EDTR chunk; the order read here does not matter, since load
		// sorts them afterwards.
		NameTableReading::readNameChunk(reader, makeTag("EDTR"), categories);
		// Exactly eleven names: fewer is the reader's error, names after them are not read.
		reader.enterChunk(makeTag("SERV"));
		// Iterates the array in place, so the count read equals the array's size. It fills the
		// global directly, not a local copy.
		for (CrcString & category : ms_goldTrackingServerCategories)
			reader.readString(category);
		reader.exitChunkSkipping();
		reader.exitForm();
	}
}

using namespace GoldTrackingCategoryTableNamespace;

char const * const GoldTrackingCategoryTable::cms_fileName = "system/gold_tracking_category_table.xml";
char const * const GoldTrackingCategoryTable::cms_goldTrackingCategoryLabel = "Gold Tracking Category";
char const * const GoldTrackingCategoryTable::cms_categoryLabel = "Category";

void GoldTrackingCategoryTable::install()
{
	InitializeChain::add(load, "GoldTrackingCategoryTable");
	ExitChain::add(remove, "GoldTrackingCategoryTable");
	ms_goldTrackingEventContext = std::make_unique<LocalEventContext>();
}

void GoldTrackingCategoryTable::remove()
{
	ms_goldTrackingEventContext.reset();
	ms_goldTrackingCategories.clear();
	// Assigning a default-constructed ServerCategories resets every server name.
	ms_goldTrackingServerCategories = ServerCategories();
}

void GoldTrackingCategoryTable::load()
{
	// The server categories are not cleared here; each load overwrites every entry of the array
	// instead.
	ms_goldTrackingCategories.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<CrcString> categories;
	reader->enterForm(makeTag("GTCT"));
	if (reader->getCurrentTag() == cms_goldTrackingVersion0003)
		readGoldTrackingVersion0003(*reader, categories);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// CrcStringTextLess orders by name text, not by CRC, so getCategories returns the names in
	// text order.
	std::sort(categories.begin(), categories.end(), CrcStringTextLess());
	ms_goldTrackingCategories = std::move(categories);

	// Fires only after install has created the context.
	if (ms_goldTrackingEventContext)
		FileResource::getChangedEvent().fire(*ms_goldTrackingEventContext);
}

std::vector<CrcString> const & GoldTrackingCategoryTable::getCategories()
{
	return ms_goldTrackingCategories;
}

GoldTrackingCategoryTable::ServerCategories const & GoldTrackingCategoryTable::getServerCategories()
{
	return ms_goldTrackingServerCategories;
}

LocalEventContext * GoldTrackingCategoryTable::getLocalEventContext()
{
	return ms_goldTrackingEventContext.get();
}
