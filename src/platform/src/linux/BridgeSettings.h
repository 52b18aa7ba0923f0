#ifndef INCLUDED_BridgeSettings_H
#define INCLUDED_BridgeSettings_H

#include "linux/StandInStore.h"

#include <string>

// What the launch sets on the platform services once the configuration is installed, from
// the section "Client/BridgeImplementation":
//   openUrls              URLs, pages and mails open in the desktop's programs (false: logged)
//   platformName          the name whose CRC-32C the client-version message carries; servers
//                         that speak the protocol know the phone's "iPhone OS"
//   storeName             the stand-in store's name ("apple" is refused)
//   storeTestMode         the stand-in store serves storeProducts and takes payments
//   storeProducts         "productId=price|productId=price"
//   storePurchaseOutcome  purchased, cancelled, noConnection, failed, restored or deferred
struct BridgeSettings
{
	static char const * const cms_section;

	bool openUrls = false;
	std::string platformName = "iPhone OS";
	StandInStore::Settings store;

	// The settings of the installed configuration; a value that cannot be read is warned
	// about and left at its default.
	static BridgeSettings read();
	// The price list of "productId=price|productId=price"; entries without a product id or
	// an "=" are warned about and left out.
	static ClientBridge::ProductPrices parseProducts(std::string const & text);
};

#endif
