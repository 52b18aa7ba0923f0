#ifndef INCLUDED_SubscriptionAccountFlagTable_H
#define INCLUDED_SubscriptionAccountFlagTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

class LocalEventContext;

// The account flags that subscriptions grant, each beside the item file that is bought for it,
// read from "system/subscription_account_flag_table.xml" (form "SAFT", version form "0000":
// chunks "DATA" {item, account flag}) when the engine's InitializeChain runs. An account that
// holds any of the flags has a subscription. Of two rows of one item the first stays. The file
// is optional: without it the table is empty, and nobody has a subscription; an unknown
// version is fatal.
class SubscriptionAccountFlagTable
{
public:
	static char const * const cms_fileName;
	// The labels of the table's editing form, which name its values.
	static char const * const cms_subscriptionPurchaseItemLabel;
	static char const * const cms_accountFlagLabel;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "SubscriptionAccountFlagTable", and the table's event context.
	static void install();

	// The CRCs of the flags' names, in the order of their items (by CRC, then text).
	static std::vector<uint32> getAccountFlags();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
