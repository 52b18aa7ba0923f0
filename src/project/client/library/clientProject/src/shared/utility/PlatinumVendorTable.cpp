/*
 * Reads the premium store's offers and two special offer keys into static state. install registers
 * load and remove on the chains and creates the event context. load empties the offers, reads the
 * file with readPlatinumVendorOffers for version "0000" or "0001", and fires the file-changed
 * event on the context. find and validateKey both scan the offers linearly by key.
 */
#include "shared/utility/PlatinumVendorTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"

#include <memory>
#include <vector>

namespace PlatinumVendorTableNamespace
{
	std::vector<PlatinumVendorTable::Offer> ms_platinumVendorOffers;
	PlatinumVendorTable::Offer const cms_emptyPlatinumVendorOffer;
	CrcString ms_turnstileDungeonKey;
	CrcString ms_ignoreLevelDungeonAccessKey;
	std::shared_ptr<LocalEventContext> ms_platinumVendorEventContext;

	void readPlatinumVendorOffers(DataFileReadInterface & reader, Tag const version)
	{
		// Only version "0001" has the leading chunk with the two keys and a flag at the end of
		// each offer.
		bool const withFlag = version == makeTag("0001");
		reader.enterForm(version);
		if (withFlag)
		{
			reader.enterChunk(makeTag("DATA"));
			// load does not clear these two keys, so a "0000" file leaves whatever values they
			// already had.
			reader.readString(ms_turnstileDungeonKey);
			reader.readString(ms_ignoreLevelDungeonAccessKey);
			reader.exitChunk();
		}
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			// The fields are read in file order into the new offer in place; the order must match
			// the file's layout.
			PlatinumVendorTable::Offer & offer = ms_platinumVendorOffers.emplace_back();
			reader.readString(offer.key);
			reader.readString(offer.uiPage);
			reader.readString(offer.name);
			reader.readString(offer.description);
			reader.readString(offer.icon);
			reader.readString(offer.vendor);
			if (withFlag)
				offer.showLoadingScreenOnPurchase = reader.readBool();
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace PlatinumVendorTableNamespace;

char const * const PlatinumVendorTable::cms_fileName = "system/platinumvendor_table.xml";

void PlatinumVendorTable::install()
{
	ProjectInitializeChain::add(load, "PlatinumVendorTable");
	ExitChain::add(remove, "PlatinumVendorTable");
	ms_platinumVendorEventContext = std::make_shared<LocalEventContext>();
}

void PlatinumVendorTable::load()
{
	// Clearing first stops a reload from appending the offers a second time.
	ms_platinumVendorOffers.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("PLVT"), {makeTag("0000"), makeTag("0001")}, &readPlatinumVendorOffers);
	// No event is fired before install or after remove, while the context is null.
	if (ms_platinumVendorEventContext)
		FileResource::getChangedEvent().fire(*ms_platinumVendorEventContext);
}

void PlatinumVendorTable::remove()
{
	ms_platinumVendorEventContext.reset();
	ms_platinumVendorOffers.clear();
	// The exit chain empties the table whole, so that a later set-up starts from nothing.
	ms_turnstileDungeonKey.clear();
	ms_ignoreLevelDungeonAccessKey.clear();
}

PlatinumVendorTable::Offer const & PlatinumVendorTable::find(CrcString const & key)
{
	// The first offer with the key wins; a repeated key in the file is never returned.
	for (Offer const & offer : ms_platinumVendorOffers)
		if (offer.key == key)
			return offer;
	return cms_emptyPlatinumVendorOffer;
}

int PlatinumVendorTable::getNumberOfOffers()
{
	return static_cast<int>(ms_platinumVendorOffers.size());
}

CrcString const & PlatinumVendorTable::getTurnstileDungeonKey()
{
	return ms_turnstileDungeonKey;
}

CrcString const & PlatinumVendorTable::getIgnoreLevelDungeonAccessKey()
{
	return ms_ignoreLevelDungeonAccessKey;
}

void PlatinumVendorTable::validateKey(CrcString const & key, CrcString const & contextName)
{
	for (Offer const & offer : ms_platinumVendorOffers)
		if (offer.key == key)
			return;
	// This line is reached only when no offer matched, so it always warns.
	WARNING(true, ("'%s' specifies unknown key: '%s'", contextName.getString(), key.getString()));
}

LocalEventContext * PlatinumVendorTable::getLocalEventContext()
{
	return ms_platinumVendorEventContext.get();
}
