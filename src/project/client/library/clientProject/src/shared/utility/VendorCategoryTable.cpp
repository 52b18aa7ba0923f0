/*
 * Reads the vendor categories into a static list. install registers load and remove on the chains
 * and creates the event context. load empties the list, reads the file with readVendorCategories,
 * and fires the file-changed event on the context when there is one. find scans the list and
 * returns the shared empty category on a miss.
 */
#include "shared/utility/VendorCategoryTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"

#include <memory>
#include <vector>

namespace VendorCategoryTableNamespace
{
	std::vector<VendorCategoryTable::Category> ms_vendorCategories;
	VendorCategoryTable::Category const cms_emptyVendorCategory;
	std::shared_ptr<LocalEventContext> ms_vendorCategoryEventContext;

	void readVendorCategories(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterForm(version);
		// Each "DATA" chunk holds one category: four strings read in the order key, name, icon,
		// description.
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			VendorCategoryTable::Category & category = ms_vendorCategories.emplace_back();
			reader.readString(category.key);
			reader.readString(category.name);
			reader.readString(category.icon);
			reader.readString(category.description);
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace VendorCategoryTableNamespace;

char const * const VendorCategoryTable::cms_fileName = "system/vendorcategory_table.xml";

void VendorCategoryTable::install()
{
	ProjectInitializeChain::add(load, "VendorCategoryTable");
	ExitChain::add(remove, "VendorCategoryTable");
	ms_vendorCategoryEventContext = std::make_shared<LocalEventContext>();
}

void VendorCategoryTable::load()
{
	// Clearing first stops a reload from appending the categories a second time.
	ms_vendorCategories.clear();
	// Only version "0001" is accepted.
	VersionedDataFile::load(cms_fileName, false, true, makeTag("VCTT"), {makeTag("0001")}, &readVendorCategories);
	if (ms_vendorCategoryEventContext)
		FileResource::getChangedEvent().fire(*ms_vendorCategoryEventContext);
}

void VendorCategoryTable::remove()
{
	ms_vendorCategoryEventContext.reset();
	ms_vendorCategories.clear();
}

VendorCategoryTable::Category const & VendorCategoryTable::find(CrcString const & key)
{
	// The first category with the key wins; a repeated key in the file is never returned.
	for (Category const & category : ms_vendorCategories)
		if (category.key == key)
			return category;
	// Callers such as the vendor category check detect a miss by this record's empty key.
	return cms_emptyVendorCategory;
}

int VendorCategoryTable::getNumberOfCategories()
{
	return static_cast<int>(ms_vendorCategories.size());
}

LocalEventContext * VendorCategoryTable::getLocalEventContext()
{
	return ms_vendorCategoryEventContext.get();
}
