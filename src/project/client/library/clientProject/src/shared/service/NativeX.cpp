#include "shared/service/NativeX.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/service/BracedId.h"

#include "shared/message/MessageRecords.h"

#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/event/EventContext.h"

namespace NativeXNamespace
{
	NativeX::Implementation * ms_nativeXImplementation = nullptr;
	std::string ms_startedAccountId;
	std::string ms_startedCharacterId;
	bool ms_initialized = false;
	AdvertisingIdentifier const cms_emptyEntry;
}

using namespace NativeXNamespace;

NativeX::Implementation::~Implementation() = default;

void NativeX::install(Implementation * const implementation)
{
	ms_nativeXImplementation = implementation;
}

NativeX::Implementation * NativeX::getImplementation()
{
	return ms_nativeXImplementation;
}

bool NativeX::isEnabled()
{
	return ClientGameConfig::getNativeXEnabled() || IsAdminQuery::query(UiParameterTable::getLocalEventContext(), false);
}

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
	if (!isEnabled() || accountId.empty() || characterId.empty())
		return;
	std::string const account = BracedId::removeBraces(accountId);
	std::string const character = BracedId::removeBraces(characterId);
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

AdvertisingIdentifier const & NativeX::getAdProviderDeviceIdEntry()
{
	return cms_emptyEntry;
}

AdvertisingIdentifier const & NativeX::getAdProviderImeiEntry()
{
	return cms_emptyEntry;
}
