#ifndef INCLUDED_PurchaseRecord_H
#define INCLUDED_PurchaseRecord_H

#include "shared/core/Types.h"

#include <string>

// One purchase the store reported and the zone server has not yet granted. The store id is
// the CRC-32C of the store's name; a store and a transaction id name a purchase.
struct PurchaseRecord
{
	uint32 storeId = 0;
	std::string transactionId;
	std::string productId;
	std::string receipt;
	// Empty on this platform.
	std::string extra;

	bool operator==(PurchaseRecord const & rhs) const = default;
};

#endif
