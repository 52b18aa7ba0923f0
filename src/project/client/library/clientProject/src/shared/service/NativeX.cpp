/*
 * Gates the ad network behind the configuration switch or an administrator query, and forwards
 * start and show calls to one installed implementation. start strips the braces from both ids and
 * remembers the last pair, and install resets that memory along with the initialized flag. The
 * ad-provider identifiers are built lazily by askOnce from an optional source and cached until
 * another source is installed.
 */
#include "shared/service/NativeX.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/Crc.h"
#include "shared/service/BracedId.h"

#include "shared/message/MessageRecords.h"

#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/event/EventContext.h"

#include <memory>

namespace NativeXNamespace
{
	NativeX::Implementation * ms_nativeXImplementation = nullptr;
	// Recorded even when no implementation is installed; install clears it, so a newly installed
	// implementation is started again.
	std::string ms_startedAccountId;
	std::string ms_startedCharacterId;
	bool ms_initialized = false;
	AdvertisingIdentifier const cms_emptyEntry;
	NativeX::AdProviderIdSource * ms_adProviderIdSource = nullptr;
	// Empty until asked.
	std::unique_ptr<AdvertisingIdentifier> ms_adProviderDeviceIdEntry;
	std::unique_ptr<AdvertisingIdentifier> ms_adProviderImeiEntry;

	// On first use, builds the entry from the CRC of the key and the source's answer, then keeps
	// returning that cached entry. Without a source it returns the shared empty entry and caches
	// nothing, so a source installed later is still asked.
	AdvertisingIdentifier const & askOnce(std::unique_ptr<AdvertisingIdentifier> & entry, char const * const key, std::string (NativeX::AdProviderIdSource::*ask)())
	{
		if (!ms_adProviderIdSource)
			return cms_emptyEntry;
		if (!entry)
			entry = std::make_unique<AdvertisingIdentifier>(AdvertisingIdentifier{Crc::calculate(key), (ms_adProviderIdSource->*ask)()});
		return *entry;
	}
}

using namespace NativeXNamespace;

NativeX::Implementation::~Implementation() = default;

void NativeX::install(Implementation * const implementation)
{
	// A new implementation (or none) has started nothing yet.
	ms_nativeXImplementation = implementation;
	ms_startedAccountId.clear();
	ms_startedCharacterId.clear();
	ms_initialized = false;
}

NativeX::Implementation * NativeX::getImplementation()
{
	return ms_nativeXImplementation;
}

bool NativeX::isEnabled()
{
	return ClientGameConfig::getNativeXEnabled() || IsAdminQuery::query(UiParameterTable::getLocalEventContext(), false);
}

// Needs both the switch and a setInitialized(true) since the last install; an administrator alone
// does not make this true.
bool NativeX::isReady()
{
	return ClientGameConfig::getNativeXEnabled() && ms_initialized;
}

void NativeX::setInitialized(bool const initialized)
{
	ms_initialized = initialized;
}

void NativeX::start(std::string const & accountId, std::string const & characterId)
{
	// Nothing is remembered when ads are off or an id is empty, so a later call made with ads on
	// still starts the network.
	if (!isEnabled() || accountId.empty() || characterId.empty())
		return;
	std::string const account = BracedId::removeBraces(accountId);
	std::string const character = BracedId::removeBraces(characterId);
	// Compared after brace removal, so "{a}" followed by "a" starts the network only once.
	if (account == ms_startedAccountId && character == ms_startedCharacterId)
		return;
	ms_startedAccountId = account;
	ms_startedCharacterId = character;
	if (ms_nativeXImplementation)
		ms_nativeXImplementation->start(account, character);
}

void NativeX::showOffers()
{
	if (ms_nativeXImplementation && isEnabled())
		ms_nativeXImplementation->showOffers();
}

void NativeX::showLobbyAd()
{
	if (ms_nativeXImplementation && isEnabled())
		ms_nativeXImplementation->showLobbyAd();
}

NativeX::AdProviderIdSource::~AdProviderIdSource() = default;

void NativeX::installAdProviderIdSource(AdProviderIdSource * const source)
{
	ms_adProviderIdSource = source;
	// The cached entries came from the previous source, so they are dropped and will be asked
	// again.
	ms_adProviderDeviceIdEntry.reset();
	ms_adProviderImeiEntry.reset();
}

AdvertisingIdentifier const & NativeX::getAdProviderDeviceIdEntry()
{
	return askOnce(ms_adProviderDeviceIdEntry, "mdotm_deviceid", &AdProviderIdSource::getDeviceId);
}

AdvertisingIdentifier const & NativeX::getAdProviderImeiEntry()
{
	return askOnce(ms_adProviderImeiEntry, "mdotm_imei", &AdProviderIdSource::getImei);
}
