/*
 * Loads the con table file into a static map from level difference to image when the project
 * initialize chain runs, and empties it on exit. install must run first: it queues both steps and
 * creates the event context on which load fires FileResourceChangedEvent, so listeners can refetch
 * their images. getImage clamps to the table's two ends; between them it needs an exact key.
 */
#include "shared/ai/ConTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"
#include "shared/userInterface/UiImage.h"

namespace ConTableNamespace
{
	Tag const cs_conTableTag = makeTag("CONT");
	Tag const cs_conTableVersion0000 = makeTag("0000");
	Tag const cs_conEntryTag = makeTag("CON ");
	Tag const cs_conDataTag = makeTag("DATA");

	ConTable::Images ms_conImages;
	std::unique_ptr<LocalEventContext> ms_conEventContext;
}

using namespace ConTableNamespace;

char const * const ConTable::cms_fileName = "system/con_table.xml";

void ConTable::install()
{
	ProjectInitializeChain::add(load, "ConTable");
	ExitChain::add(remove, "ConTable");
	ms_conEventContext = std::make_unique<LocalEventContext>();
}

void ConTable::remove()
{
	ms_conImages.clear();
	ms_conEventContext.reset();
}

ConTable::Images ConTable::read(DataFileReadInterface & reader)
{
	Images images;
	reader.enterForm(cs_conTableTag);
	if (reader.getCurrentTag() != cs_conTableVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cs_conTableVersion0000);
	while (!reader.isAtEndOfForm())
	{
		reader.enterForm(cs_conEntryTag);
		reader.enterChunk(cs_conDataTag);
		int32 const levelDifference = reader.readInt32();
		reader.exitChunk();
		// The image reads its own form straight after the DATA chunk, so the order of the two
		// inside each CON form is fixed.
		images[levelDifference] = std::make_shared<UiImage>(reader);
		reader.exitForm();
	}
	reader.exitForm();
	reader.exitForm();
	return images;
}

void ConTable::load()
{
	ms_conImages.clear();
	CrcString const name(cms_fileName);
	{
		ResourceList::AutoFetch const autoFetch(name);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
		ms_conImages = read(*reader);
	}
	// Listeners hear of a load only when install has created the context.
	if (ms_conEventContext)
		FileResource::getChangedEvent().fire(*ms_conEventContext);
}

std::shared_ptr<UiImage> ConTable::getImage(int32 const levelDifference)
{
	if (ms_conImages.empty())
		return std::shared_ptr<UiImage>();
	// With keys -5, 0 and 5: -9 gives the image for -5, 7 gives the one for 5, 0 gives its own,
	// and 3 gives an empty pointer.
	if (levelDifference <= ms_conImages.begin()->first)
		return ms_conImages.begin()->second;
	if (levelDifference >= ms_conImages.rbegin()->first)
		return ms_conImages.rbegin()->second;
	Images::const_iterator const found = ms_conImages.find(levelDifference);
	return found != ms_conImages.end() ? found->second : std::shared_ptr<UiImage>();
}

ConTable::Images const & ConTable::getImages()
{
	return ms_conImages;
}

LocalEventContext * ConTable::getLocalEventContext()
{
	return ms_conEventContext.get();
}
