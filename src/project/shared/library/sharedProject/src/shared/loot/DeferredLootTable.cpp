/*
 * Loads the deferred loot table file into namespace-level state: the enabled and cash flags, five
 * tuning floats, per-item record lists, per-slot default and per-rarity record lists, and the cash
 * default records and tiers. install queues load on the initialize chain and remove on the exit
 * chain. load clears the collections and walks the file's nested forms in a fixed order, chosen by
 * the version number and by the flags it has just read. It then fires the changed event on the
 * table's context. Each record is shared through ObjectDataList, and its templates are fetched
 * while it is read.
 */
#include "shared/loot/DeferredLootTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/VersionTag.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <utility>

namespace DeferredLootTableNamespace
{
	typedef DeferredLootTable::ObjectData ObjectData;
	typedef DeferredLootTable::ObjectDataList ObjectDataList;

	Tag const cms_deferredLootTag = makeTag("DLOO");
	Tag const cms_dataTag = makeTag("DATA");
	Tag const cms_itemTag = makeTag("ITEM");
	Tag const cms_slotTag = makeTag("SLOT");
	Tag const cms_defaultTag = makeTag("DFLT");
	Tag const cms_rarityTag = makeTag("RARE");
	Tag const cms_cashTag = makeTag("CASH");

	bool ms_enabled = false;
	bool ms_cashEnabled = false;
	// Defaults kept until a file with either flag set supplies all five values; remove and clear
	// leave them as they are.
	std::array<float, 5> ms_tuningValues = {1.0f, 600.0f, 1.0f, 2.0f, 5.0f};
	std::map<CrcString, ObjectDataList> ms_itemObjectData;
	std::map<CrcString, DeferredLootTable::SlotData> ms_slotData;
	ObjectDataList ms_cashDefaultObjectData;
	std::vector<DeferredLootTable::CashTier> ms_cashTiers;
	std::unique_ptr<LocalEventContext> ms_deferredLootEventContext;

	// Records to the end of the current chunk.
	void readRecords(DataFileReadInterface & reader, int const version, ObjectDataList & out)
	{
		while (!reader.isAtEndOfChunk())
		{
			std::shared_ptr<ObjectData> const record = std::make_shared<ObjectData>();
			reader.readString(record->lootBoxObjectTemplateName);
			if (version >= 3)
				reader.readString(record->popClientEffectObjectTemplateName);
			reader.readString(record->grantClientEffectEventName);
			if (!record->lootBoxObjectTemplateName.isEmpty())
				record->lootBoxObjectTemplate = ObjectTemplateList::fetch(record->lootBoxObjectTemplateName);
			if (!record->popClientEffectObjectTemplateName.isEmpty() && Os::isClient())
				record->popClientEffectObjectTemplate = ObjectTemplateList::fetch(record->popClientEffectObjectTemplateName);
			out.push_back(record);
		}
	}

	// Empties the collections only; the flags and tuning values survive, and so they also survive
	// remove.
	void clear()
	{
		ms_itemObjectData.clear();
		ms_slotData.clear();
		ms_cashDefaultObjectData.clear();
		ms_cashTiers.clear();
	}
}

using namespace DeferredLootTableNamespace;

char const * const DeferredLootTable::cms_fileName = "system/deferred_loot_table.xml";

void DeferredLootTable::install()
{
	ProjectInitializeChain::add(load, "DeferredLootTable");
	ExitChain::add(remove, "DeferredLootTable");
	ms_deferredLootEventContext = std::make_unique<LocalEventContext>();
}

void DeferredLootTable::remove()
{
	ms_deferredLootEventContext.reset();
	clear();
}

void DeferredLootTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	clear();
	reader->enterForm(cms_deferredLootTag);
	Tag const versionTag = reader->getCurrentTag();
	// The version tag turned into a number from 1 to 4; a tag outside that range gives a negative
	// number and is reported as unknown.
	int const version = VersionTag::getNumber(versionTag, 1, 4);
	if (version < 0)
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterForm(versionTag);

	reader->enterChunk(cms_dataTag);
	// The cash flag is read only from version 4; with an earlier version it keeps whatever an
	// earlier load set, false at first.
	ms_enabled = reader->readInt8() != 0;
	if (version == 4)
		ms_cashEnabled = reader->readInt8() != 0;
	// Tuning values are present in the file only when a flag is set; otherwise the values from
	// before are kept.
	if (ms_enabled || (version == 4 && ms_cashEnabled))
		for (float & value : ms_tuningValues)
			value = reader->readFloat();
	reader->exitChunk();

	if (ms_enabled)
	{
		// Item chunks exist from version 2. Each one adds records under its item name, and a name
		// seen twice appends to the same list.
		if (version >= 2)
			while (reader->enterChunk(cms_itemTag, true))
			{
				CrcString itemName;
				reader->readString(itemName);
				readRecords(*reader, version, ms_itemObjectData[itemName]);
				reader->exitChunk();
			}
		// Slot forms repeat until none is left; a repeated slot name merges into the same
		// SlotData, appending its default and rarity records.
		while (reader->enterForm(cms_slotTag, true))
		{
			CrcString slotName;
			reader->enterChunk(cms_dataTag);
			reader->readString(slotName);
			reader->exitChunk();
			SlotData & slot = ms_slotData[slotName];
			reader->enterChunk(cms_defaultTag);
			readRecords(*reader, version, slot.defaultObjectData);
			reader->exitChunk();
			while (reader->enterChunk(cms_rarityTag, true))
			{
				CrcString rarityName;
				reader->readString(rarityName);
				readRecords(*reader, version, slot.rarityObjectData[rarityName]);
				reader->exitChunk();
			}
			reader->exitForm();
		}
	}

	// Only version 4 with cash enabled has a cash form: its default records, then one tier per
	// "DATA" chunk, in file order.
	if (version == 4 && ms_cashEnabled)
	{
		reader->enterForm(cms_cashTag);
		reader->enterChunk(cms_defaultTag);
		readRecords(*reader, version, ms_cashDefaultObjectData);
		reader->exitChunk();
		while (reader->enterChunk(cms_dataTag, true))
		{
			CashTier & tier = ms_cashTiers.emplace_back();
			tier.amount = reader->readInt32();
			readRecords(*reader, version, tier.objectData);
			reader->exitChunk();
		}
		reader->exitForm();
	}
	// Leaves the version form and then the "DLOO" form, matching the two forms entered.
	reader->exitForm();
	reader->exitForm();

	// Listeners hear of the load only while the table is installed; after remove the event is not
	// fired.
	if (ms_deferredLootEventContext)
		FileResource::getChangedEvent().fire(*ms_deferredLootEventContext);
}

bool DeferredLootTable::isEnabled()
{
	return ms_enabled;
}

bool DeferredLootTable::isCashEnabled()
{
	return ms_cashEnabled;
}

std::array<float, 5> const & DeferredLootTable::getTuningValues()
{
	return ms_tuningValues;
}

std::map<CrcString, DeferredLootTable::ObjectDataList> const & DeferredLootTable::getItemObjectData()
{
	return ms_itemObjectData;
}

std::map<CrcString, DeferredLootTable::SlotData> const & DeferredLootTable::getSlotData()
{
	return ms_slotData;
}

DeferredLootTable::ObjectDataList const & DeferredLootTable::getCashDefaultObjectData()
{
	return ms_cashDefaultObjectData;
}

std::vector<DeferredLootTable::CashTier> const & DeferredLootTable::getCashTiers()
{
	return ms_cashTiers;
}

LocalEventContext * DeferredLootTable::getLocalEventContext()
{
	return ms_deferredLootEventContext.get();
}
