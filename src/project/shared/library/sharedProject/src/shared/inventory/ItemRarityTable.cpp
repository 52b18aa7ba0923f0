/*
 * Loads the item rarities from a versioned data file into a map keyed by the CRC of each name and
 * into a list of the names, and answers lookups by CRC or name with fixed fallbacks for rarities
 * it does not hold. install puts load on the InitializeChain and remove on the ExitChain, and
 * creates the event context. load reads into local containers and publishes the map. It then sorts
 * the names with compareRarities, which looks them up in that published map, and fires the changed
 * event if the context exists.
 */
#include "shared/inventory/ItemRarityTable.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/math/FloatArgb.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ItemRarityTableNamespace
{
	// Records are shared, so a record handed out by getRarityData stays alive after load or remove
	// empties the map.
	typedef std::map<uint32, std::shared_ptr<RarityData const>> Rarities;

	Tag const cms_rarityVersion0002 = makeTag("0002");
	Tag const cms_rarityVersion0003 = makeTag("0003");
	Tag const cms_rarityVersion0004 = makeTag("0004");
	float const cms_unknownRelativeDropFrequency = 1.0f;
	// getColor returns a reference, so the fallback colour lives at namespace scope rather than as
	// a temporary.
	PackedArgb const cms_unknownColor(0xFF000000u);

	std::vector<CrcString> ms_rarityRows;
	Rarities ms_rarities;
	std::unique_ptr<LocalEventContext> ms_rarityEventContext;

	// The pointer refers into the map and is good only until the next load or remove.
	RarityData const * findRarity(uint32 const rarityCrc)
	{
		Rarities::const_iterator const found = ms_rarities.find(rarityCrc);
		return found != ms_rarities.end() ? found->second.get() : nullptr;
	}

	// The frequency by which rows are ordered: NaN would break the strict order that sorting
	// relies on, so it takes the unknown rarity's.
	float getOrderingFrequency(RarityData const & rarity)
	{
		return std::isnan(rarity.relativeDropFrequency) ? cms_unknownRelativeDropFrequency : rarity.relativeDropFrequency;
	}

	// Reads "RRTY" chunks in turn until enterChunk, called with true, returns false; each record
	// goes into the row list and the map as soon as its chunk is read.
	void readRarities(DataFileReadInterface & reader, Tag const version, std::vector<CrcString> & rows, Rarities & rarities)
	{
		reader.enterForm(version);
		while (reader.enterChunk(makeTag("RRTY"), true))
		{
			std::shared_ptr<RarityData> const rarity = std::make_shared<RarityData>();
			reader.readString(rarity->name);
			// Only "0004" stores the colour packed; older versions store four floats, which are
			// packed here.
			if (version == cms_rarityVersion0004)
				rarity->color.setArgb(reader.readUint32());
			else
				rarity->color = DataFileUtilities::readFloatArgb(reader).getPackedArgb();
			rarity->relativeDropFrequency = reader.readFloat();
			rarity->searchable = reader.readBool();
			// "0002" records end after the searchable flag, so both multipliers keep their default
			// of 1.0.
			if (version != cms_rarityVersion0002)
			{
				rarity->itemGenerationDamageMultiplier = reader.readFloat();
				rarity->itemGenerationArmorMultiplier = reader.readFloat();
			}
			reader.exitChunk();
			// A repeated name is pushed again, while the map keeps only the record read last.
			rows.push_back(rarity->name);
			rarities[rarity->name.getCrc()] = rarity;
		}
		reader.exitForm();
	}
}

using namespace ItemRarityTableNamespace;

char const * const ItemRarityTable::cms_fileName = "system/itemrarity_table.xml";

void ItemRarityTable::install()
{
	InitializeChain::add(load, "ItemRarityTable");
	ExitChain::add(remove, "ItemRarityTable");
	// Created at install, so the first load already fires the changed event.
	ms_rarityEventContext = std::make_unique<LocalEventContext>();
}

void ItemRarityTable::remove()
{
	ms_rarityEventContext.reset();
	ms_rarityRows.clear();
	ms_rarities.clear();
}

void ItemRarityTable::load()
{
	// Emptied before anything is read, so an unknown version leaves the table empty.
	ms_rarityRows.clear();
	ms_rarities.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<CrcString> rows;
	Rarities rarities;
	reader->enterForm(makeTag("RART"));
	Tag const version = reader->getCurrentTag();
	if (version == cms_rarityVersion0004 || version == cms_rarityVersion0003 || version == cms_rarityVersion0002)
		readRarities(*reader, version, rows, rarities);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// The comparison looks the rows up in the table's map.
	ms_rarities = std::move(rarities);
	std::sort(rows.begin(), rows.end(), compareRarities);
	ms_rarityRows = std::move(rows);

	// Null before install and after remove; no event is fired then.
	if (ms_rarityEventContext)
		FileResource::getChangedEvent().fire(*ms_rarityEventContext);
}

std::vector<CrcString> const & ItemRarityTable::getRows()
{
	return ms_rarityRows;
}

CrcString const & ItemRarityTable::getRarityName(uint32 const rarityCrc)
{
	RarityData const * const rarity = findRarity(rarityCrc);
	return rarity ? rarity->name : CrcString::empty;
}

PackedArgb const & ItemRarityTable::getColor(CrcString const & rarityName)
{
	RarityData const * const rarity = findRarity(rarityName.getCrc());
	return rarity ? rarity->color : cms_unknownColor;
}

float ItemRarityTable::getRelativeDropFrequency(uint32 const rarityCrc)
{
	RarityData const * const rarity = findRarity(rarityCrc);
	return rarity ? rarity->relativeDropFrequency : cms_unknownRelativeDropFrequency;
}

bool ItemRarityTable::isSearchable(uint32 const rarityCrc)
{
	RarityData const * const rarity = findRarity(rarityCrc);
	return rarity && rarity->searchable;
}

std::shared_ptr<RarityData const> ItemRarityTable::getRarityData(uint32 const rarityCrc)
{
	Rarities::const_iterator const found = ms_rarities.find(rarityCrc);
	return found != ms_rarities.end() ? found->second : std::shared_ptr<RarityData const>();
}

bool ItemRarityTable::compareRarities(CrcString const & a, CrcString const & b)
{
	RarityData const * const rarityA = findRarity(a.getCrc());
	RarityData const * const rarityB = findRarity(b.getCrc());
	// Every row sorted by load has a record, so this only applies to names passed in from outside:
	// an unknown name then comes neither before nor after any other.
	if (!rarityA || !rarityB)
		return false;
	float const frequencyA = getOrderingFrequency(*rarityA);
	float const frequencyB = getOrderingFrequency(*rarityB);
	if (frequencyA != frequencyB)
		return frequencyA > frequencyB;
	// Equal frequencies fall back to reversed text order: "common" at 10 and "epic" and "rare" at
	// 0.5 sort as common, rare, epic.
	return CrcStringTextLess()(b, a);
}

LocalEventContext * ItemRarityTable::getLocalEventContext()
{
	return ms_rarityEventContext.get();
}
