/*
 * Loads the table that maps purchase items to account flags from an optional versioned data file
 * into a map ordered by item. After every load it fires the file-changed event on the table's own
 * event context. install creates that context and puts the load on the initialize chain and
 * removal on the exit chain. Removal drops both the context and the table. getAccountFlags turns
 * the stored flag names into their CRCs.
 */
#include "shared/player/SubscriptionAccountFlagTable.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"

#include <map>
#include <memory>

namespace SubscriptionAccountFlagTableNamespace
{
	Tag const cms_subscriptionVersion0000 = makeTag("0000");

	// Ordered by item.
	std::map<CrcString, CrcString> ms_subscriptionFlags;
	std::unique_ptr<LocalEventContext> ms_subscriptionEventContext;

	void readSubscriptionVersion0000(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(cms_subscriptionVersion0000);
		// Reads "DATA" chunks one after another until there are none left in the version form.
		while (reader.enterChunk(makeTag("DATA"), true))
		{
			CrcString item;
			CrcString flag;
			reader.readString(item);
			reader.readString(flag);
			// An item met again keeps its first flag.
			ms_subscriptionFlags.emplace(std::move(item), std::move(flag));
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace SubscriptionAccountFlagTableNamespace;

char const * const SubscriptionAccountFlagTable::cms_fileName = "system/subscription_account_flag_table.xml";
char const * const SubscriptionAccountFlagTable::cms_subscriptionPurchaseItemLabel = "subscription purchase item";
char const * const SubscriptionAccountFlagTable::cms_accountFlagLabel = "account flag";

void SubscriptionAccountFlagTable::install()
{
	ms_subscriptionEventContext = std::make_unique<LocalEventContext>();
	InitializeChain::add(load, "SubscriptionAccountFlagTable");
	ExitChain::add(remove, "SubscriptionAccountFlagTable");
}

void SubscriptionAccountFlagTable::remove()
{
	ms_subscriptionEventContext.reset();
	ms_subscriptionFlags.clear();
}

void SubscriptionAccountFlagTable::load()
{
	// Cleared first so that a reload keeps no rows from the previous file; if the file is missing,
	// the table stays empty.
	ms_subscriptionFlags.clear();
	// Optional, without a warning.
	VersionedDataFile::load(cms_fileName, true, false, makeTag("SAFT"), {cms_subscriptionVersion0000}, &readSubscriptionVersion0000);

	// The context is null before install and after remove, and then no event is fired.
	if (ms_subscriptionEventContext)
		FileResource::getChangedEvent().fire(*ms_subscriptionEventContext);
}

std::vector<uint32> SubscriptionAccountFlagTable::getAccountFlags()
{
	std::vector<uint32> flags;
	// One entry per item, so a flag shared by several items appears once for each of them.
	flags.reserve(ms_subscriptionFlags.size());
	for (auto const & [item, flag] : ms_subscriptionFlags)
		flags.push_back(flag.getCrc());
	return flags;
}

LocalEventContext * SubscriptionAccountFlagTable::getLocalEventContext()
{
	return ms_subscriptionEventContext.get();
}
