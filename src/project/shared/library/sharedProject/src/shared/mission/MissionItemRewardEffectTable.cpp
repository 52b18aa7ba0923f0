/*
 * Keeps a map of string pairs read from one data file, and a local event context that announces
 * each reload. install queues load on the ProjectInitializeChain and remove on the ExitChain, and
 * creates the context. load rebuilds the map from form "MIRE", chunk "0000", then fires the
 * file-changed event on that context. getEffects returns the map by reference, so a later load
 * changes what earlier callers see.
 */
#include "shared/mission/MissionItemRewardEffectTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace MissionItemRewardEffectTableNamespace
{
	MissionItemRewardEffectTable::Map ms_itemRewardEffects;
	std::unique_ptr<LocalEventContext> ms_itemRewardEffectEventContext;
}

using namespace MissionItemRewardEffectTableNamespace;

char const * const MissionItemRewardEffectTable::cms_fileName = "system/mission_item_reward_effect_table.xml";

void MissionItemRewardEffectTable::install()
{
	ProjectInitializeChain::add(load, "MissionItemRewardEffectTable");
	ExitChain::add(remove, "MissionItemRewardEffectTable");
	ms_itemRewardEffectEventContext = std::make_unique<LocalEventContext>();
}

void MissionItemRewardEffectTable::remove()
{
	// The context is released before the map is cleared. After this, getLocalEventContext returns
	// null and a later load fires no event.
	ms_itemRewardEffectEventContext.reset();
	ms_itemRewardEffects.clear();
}

void MissionItemRewardEffectTable::load()
{
	// Clearing first makes a reload drop keys that the new file no longer has.
	ms_itemRewardEffects.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	reader->enterForm(makeTag("MIRE"));
	// Any other version is reported, and the read still enters chunk "0000".
	if (reader->getCurrentTag() != makeTag("0000"))
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterChunk(makeTag("0000"));
	while (!reader->isAtEndOfChunk())
	{
		CrcString key;
		CrcString value;
		reader->readString(key);
		reader->readString(value);
		// Plain assignment, so for a duplicate key the later pair wins.
		ms_itemRewardEffects[key] = value;
	}
	reader->exitChunk();
	reader->exitForm();

	// The event is fired only while the context exists, that is, between install and remove.
	if (ms_itemRewardEffectEventContext)
		FileResource::getChangedEvent().fire(*ms_itemRewardEffectEventContext);
}

MissionItemRewardEffectTable::Map const & MissionItemRewardEffectTable::getEffects()
{
	return ms_itemRewardEffects;
}

LocalEventContext * MissionItemRewardEffectTable::getLocalEventContext()
{
	return ms_itemRewardEffectEventContext.get();
}
