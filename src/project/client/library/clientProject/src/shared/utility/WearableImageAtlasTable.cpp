/*
 * Holds the sorted list of image atlas names allowed for wearables, and the atlases preloaded from
 * that list. install registers load and remove on the chains and creates the event context. load
 * empties both containers, reads the names, sorts them by text and drops duplicates, then fires
 * the file-changed event. preloadImageAtlas fetches an atlas by index into the set, which keeps it
 * alive until the next load or remove. validateImageAtlas binary-searches the sorted names.
 */
#include "shared/utility/WearableImageAtlasTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace WearableImageAtlasTableNamespace
{
	std::vector<CrcString> ms_wearableAtlasNames;
	// Holding the shared pointers keeps each preloaded atlas alive until the set is cleared.
	std::set<std::shared_ptr<ImageAtlas const>> ms_preloadedWearableAtlases;
	std::shared_ptr<LocalEventContext> ms_wearableAtlasEventContext;

	bool wearableAtlasNameLess(CrcString const & lhs, CrcString const & rhs)
	{
		// Ordering is by text, not by CRC; the sort in load and the binary search in
		// validateImageAtlas must both use this same comparison.
		return lhs.getStdString() < rhs.getStdString();
	}

	void readWearableAtlasNames(DataFileReadInterface & reader, Tag const version)
	{
		// The version tag names a chunk, not a form, and its strings run back to back to the
		// chunk's end.
		reader.enterChunk(version);
		while (!reader.isAtEndOfChunk())
			reader.readString(ms_wearableAtlasNames.emplace_back());
		reader.exitChunk();
	}
}

using namespace WearableImageAtlasTableNamespace;

char const * const WearableImageAtlasTable::cms_fileName = "system/wearable_image_atlas_table.xml";

void WearableImageAtlasTable::install()
{
	ProjectInitializeChain::add(load, "WearableImageAtlasTable");
	ExitChain::add(remove, "WearableImageAtlasTable");
	ms_wearableAtlasEventContext = std::make_shared<LocalEventContext>();
}

void WearableImageAtlasTable::load()
{
	ms_wearableAtlasNames.clear();
	// Reloading releases every preloaded atlas, since indices into the new list may name different
	// atlases.
	ms_preloadedWearableAtlases.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("WIAT"), {makeTag("0000")}, &readWearableAtlasNames);
	std::sort(ms_wearableAtlasNames.begin(), ms_wearableAtlasNames.end(), wearableAtlasNameLess);
	// After the sort, equal names are adjacent, so unique removes repeats; for example "b", "a",
	// "b" becomes "a", "b".
	ms_wearableAtlasNames.erase(std::unique(ms_wearableAtlasNames.begin(), ms_wearableAtlasNames.end(), [](CrcString const & lhs, CrcString const & rhs) { return lhs.getStdString() == rhs.getStdString(); }), ms_wearableAtlasNames.end());
	if (ms_wearableAtlasEventContext)
		FileResource::getChangedEvent().fire(*ms_wearableAtlasEventContext);
}

void WearableImageAtlasTable::remove()
{
	ms_wearableAtlasEventContext.reset();
	ms_wearableAtlasNames.clear();
	ms_preloadedWearableAtlases.clear();
}

int WearableImageAtlasTable::getNumberOfImageAtlases()
{
	return static_cast<int>(ms_wearableAtlasNames.size());
}

CrcString const & WearableImageAtlasTable::getImageAtlasName(int const index)
{
	// An index outside 0 to count - 1 is fatal here, while preloadImageAtlas ignores one.
	FATAL(index < 0 || index >= getNumberOfImageAtlases(), ("WearableImageAtlasTable::getImageAtlasName: index %d of %d", index, getNumberOfImageAtlases()));
	return ms_wearableAtlasNames[static_cast<size_t>(index)];
}

void WearableImageAtlasTable::preloadImageAtlas(int const index)
{
	// An index out of range is ignored without a warning.
	if (index >= 0 && index < getNumberOfImageAtlases())
		ms_preloadedWearableAtlases.insert(ImageAtlasList::fetch(ms_wearableAtlasNames[static_cast<size_t>(index)]));
}

int WearableImageAtlasTable::getNumberOfPreloadedImageAtlases()
{
	return static_cast<int>(ms_preloadedWearableAtlases.size());
}

void WearableImageAtlasTable::validateImageAtlas(CrcString const & imageAtlasName, CrcString const & contextName)
{
	// This relies on load having sorted the list; before a load the list is empty, so every atlas
	// name warns.
	WARNING(!std::binary_search(ms_wearableAtlasNames.begin(), ms_wearableAtlasNames.end(), imageAtlasName, wearableAtlasNameLess), ("(%s) uses image atlas (%s) not in WearableImageAtlasTable.", contextName.getString(), imageAtlasName.getString()));
}

LocalEventContext * WearableImageAtlasTable::getLocalEventContext()
{
	return ms_wearableAtlasEventContext.get();
}
