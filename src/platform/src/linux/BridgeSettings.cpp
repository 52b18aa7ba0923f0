/*
 * Reads the bridge's settings from the configuration section "Client/BridgeImplementation". Each
 * key falls back to the value of a fresh BridgeSettings, and the storeProducts text is turned into
 * a price list.
 */
#include "linux/BridgeSettings.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"

#include <vector>

char const * const BridgeSettings::cms_section = "Client/BridgeImplementation";

BridgeSettings BridgeSettings::read()
{
	BridgeSettings settings;
	settings.openUrls = ConfigFile::getKeyBool(cms_section, "openUrls", settings.openUrls);
	settings.platformName = ConfigFile::getKeyString(cms_section, "platformName", settings.platformName.c_str());
	settings.store.name = ConfigFile::getKeyString(cms_section, "storeName", settings.store.name.c_str());
	settings.store.testMode = ConfigFile::getKeyBool(cms_section, "storeTestMode", settings.store.testMode);
	// An absent storeProducts key reads as empty and gives an empty price list.
	settings.store.prices = parseProducts(ConfigFile::getKeyString(cms_section, "storeProducts", ""));
	std::string const outcome = ConfigFile::getKeyString(cms_section, "storePurchaseOutcome", "purchased");
	WARNING(!StandInStore::parseOutcome(outcome, settings.store.outcome), ("BridgeSettings: [%s] storePurchaseOutcome '%s' is not an outcome; purchases are purchased", cms_section, outcome.c_str()));
	return settings;
}

ClientBridge::ProductPrices BridgeSettings::parseProducts(std::string const & text)
{
	ClientBridge::ProductPrices prices;
	if (text.empty())
		return prices;
	std::vector<std::string> entries;
	StringUtilities::split(text, "|", entries);
	for (std::string const & entry : entries)
	{
		// Example: "gems=0.99|bad|=1" gives gems priced "0.99" and warns about "bad" and "=1". The
		// split is at the first "=", a later duplicate id overwrites the earlier price, and "a="
		// gives an empty price.
		size_t const equals = entry.find('=');
		if (equals == std::string::npos || equals == 0)
		{
			WARNING(true, ("BridgeSettings: [%s] storeProducts entry '%s' is not productId=price", cms_section, entry.c_str()));
			continue;
		}
		prices[entry.substr(0, equals)] = entry.substr(equals + 1);
	}
	return prices;
}
