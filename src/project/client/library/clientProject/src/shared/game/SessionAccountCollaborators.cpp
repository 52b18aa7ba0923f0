/*
 * Keeps each installed implementation and each session text in a namespace-scope static and routes
 * the static calls through them. When nothing is installed, InventoryInterface falls back to the
 * object's InventoryProperty handle, and GameWindowAccount answers empty strings or does nothing.
 * SessionTexts keeps copies of what its setters were given, and TargetingServices only hands out
 * its pointer. install just overwrites the pointer, so the last call wins and nothing installed is
 * ever deleted here.
 */
#include "shared/game/SessionAccountCollaborators.h"

#include "shared/core/ErrorReporter.h"
#include "shared/inventory/InventoryProperty.h"

#include <algorithm>

namespace SessionAccountCollaboratorsNamespace
{
	InventoryInterface::Implementation * ms_accountInventory = nullptr;
	GameWindowAccount::Implementation * ms_gameWindowAccount = nullptr;
	std::vector<int32> ms_rankOrderValues;
	std::string ms_leaderboardFriendMarkup;
	std::string ms_leaderboardOwnMarkup;
	std::string ms_tradeCancelledText;
	TargetingServices::Implementation * ms_targetingServices = nullptr;
}

using namespace SessionAccountCollaboratorsNamespace;

// ======================================================================

InventoryInterface::Implementation::~Implementation() = default;
void InventoryInterface::install(Implementation * const implementation) { ms_accountInventory = implementation; }

bool InventoryInterface::holdsItemOfTemplate(Object & object, CrcString const & itemTemplateFileName)
{
	if (ms_accountInventory)
		return ms_accountInventory->holdsItemOfTemplate(object, itemTemplateFileName);
	return InventoryProperty::Handle(object).hasItem(itemTemplateFileName);
}

// An implementation that overrides only holdsItemOfTemplate inherits the default count of 0, so
// once it is installed this reports 0 even for an object whose inventory property holds items.
int32 InventoryInterface::getNumberOfInventoryItems(Object & object)
{
	if (ms_accountInventory)
		return ms_accountInventory->getNumberOfInventoryItems(object);
	return InventoryProperty::Handle(object).getNumberOfInventoryItems();
}

// ======================================================================

GameWindowAccount::Implementation::~Implementation() = default;
void GameWindowAccount::install(Implementation * const implementation) { ms_gameWindowAccount = implementation; }

void GameWindowAccount::setAdminAccount(bool const admin)
{
	if (ms_gameWindowAccount)
		ms_gameWindowAccount->setAdminAccount(admin);
}

std::string GameWindowAccount::getAccountName()
{
	// An empty string stands for no installed window, so a caller cannot tell that case from an
	// account with an empty name; the same holds for the cluster preference below.
	return ms_gameWindowAccount ? ms_gameWindowAccount->getAccountName() : std::string();
}

std::string GameWindowAccount::getLastClusterPreference()
{
	return ms_gameWindowAccount ? ms_gameWindowAccount->getLastClusterPreference() : std::string();
}

void GameWindowAccount::setSavedCharacterCount(std::string const & accountName, std::string const & cluster, int32 const count)
{
	if (ms_gameWindowAccount)
		ms_gameWindowAccount->setSavedCharacterCount(accountName, cluster, count);
}

// ======================================================================

std::string const & SessionTexts::getLeaderboardFriendMarkup() { return ms_leaderboardFriendMarkup; }
std::string const & SessionTexts::getLeaderboardOwnMarkup() { return ms_leaderboardOwnMarkup; }
std::string const & SessionTexts::getTradeCancelledText() { return ms_tradeCancelledText; }

void SessionTexts::setLeaderboardMarkups(std::string const & friendMarkup, std::string const & ownMarkup)
{
	// The getters hand out references to these statics, so a reference a caller keeps sees the new
	// markup after this call rather than the one it first read.
	ms_leaderboardFriendMarkup = friendMarkup;
	ms_leaderboardOwnMarkup = ownMarkup;
}

void SessionTexts::setTradeCancelledText(std::string const & text) { ms_tradeCancelledText = text; }

// ======================================================================


Tag const TargetingServices::cms_targetAreaTag = makeTag("TARP");
Tag const TargetingServices::cms_usableTag = makeTag("USAP");
TargetingServices::Implementation::~Implementation() = default;
void TargetingServices::install(Implementation * const implementation) { ms_targetingServices = implementation; }
// The raw pointer is returned as is, null until install, so every caller must check it; unlike
// ZoneServices::get there is no do-nothing fallback.
TargetingServices::Implementation * TargetingServices::get() { return ms_targetingServices; }
