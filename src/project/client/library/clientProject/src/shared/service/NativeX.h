#ifndef INCLUDED_NativeX_H
#define INCLUDED_NativeX_H

#include <string>

struct AdvertisingIdentifier;

// The ad network: lobby ads and its offer list. Implemented on Linux by
// platform/src/linux/NativeXImplementation. Ads are allowed while the configuration's ad
// switch is on, and always for administrators; the network is started once per account and
// character, and its start-up result is kept here.
class NativeX
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void start(std::string const & accountId, std::string const & characterId) = 0;
		virtual void showOffers() = 0;
		virtual void showLobbyAd() = 0;
	};

	// Not owned; none uninstalls.
	static void install(Implementation * implementation);
	static Implementation * getImplementation();

	static bool isEnabled();
	// The ad switch and a network that started (administrators are not considered).
	static bool isReady();
	static void setInitialized(bool initialized);
	// The ids in their braced text form; the same pair again starts nothing.
	static void start(std::string const & accountId, std::string const & characterId);
	static void showOffers();
	static void showLobbyAd();

	// Where the ad-provider identifiers come from: the device id and the IMEI, each asked
	// once and then kept. No platform installs one.
	class AdProviderIdSource
	{
	public:
		virtual ~AdProviderIdSource();
		virtual std::string getDeviceId() = 0;
		virtual std::string getImei() = 0;
	};
	// Not owned; none uninstalls and forgets what was asked.
	static void installAdProviderIdSource(AdProviderIdSource * source);

	// The ad-provider identifiers the zone connecting window sends once per account, keyed by
	// the CRC of "mdotm_deviceid" and of "mdotm_imei": without a source, both are the shared
	// empty entry.
	static AdvertisingIdentifier const & getAdProviderDeviceIdEntry();
	static AdvertisingIdentifier const & getAdProviderImeiEntry();
};

#endif
