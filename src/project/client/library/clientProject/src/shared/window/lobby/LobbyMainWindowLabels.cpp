// The main lobby's own labels and commands, those of the domain "lobby".
#include "shared/window/lobby/LobbyMainWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/DealOfTheDayWindow.h"
#include "shared/window/LeaderboardWindow.h"
#include "shared/window/SelectCharacterWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/window/PurchasePremiumCharacterWindow.h"
#include "shared/window/MapWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/message/DungeonMessages.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

#include <string_view>

namespace LobbyMainWindowLabelsNamespace
{
	// Every label the lobby answers or handles, each built once from its full "lobby|..." text;
	// the getters and processUiEvent test an incoming label against these by equality.
	struct LobbyLabels
	{
		// Query labels, read by getBoolean, getInteger and getString; after the domain they start
		// with a lower-case letter.
		CrcString canPurchasePremiumCharacter{"lobby|canPurchasePremiumCharacter"};
		CrcString canPurchaseDealOfTheDay{"lobby|canPurchaseDealOfTheDay"};
		CrcString accountVerificationSupported{"lobby|accountVerificationSupported"};
		CrcString accountIsTrial{"lobby|accountIsTrial"};
		CrcString accountUnverified{"lobby|accountUnverified"};
		CrcString hasNewNews{"lobby|hasNewNews"};
		CrcString friendsOnline{"lobby|friendsOnline"};
		CrcString supportDebugOptions{"lobby|supportDebugOptions"};
		CrcString hasSubscription{"lobby|hasSubscription"};
		CrcString canHaveMultipleCharacters{"lobby|canHaveMultipleCharacters"};
		CrcString playerCount{"lobby|playerCount"};
		CrcString gameCount{"lobby|gameCount"};
		CrcString selectedCharacterLevel{"lobby|selectedCharacterLevel"};
		CrcString selectedCharacterName{"lobby|selectedCharacterName"};
		CrcString blurb{"lobby|blurb"};
		CrcString news{"lobby|news"};

		// Command labels, handled by processUiEvent; after the domain they start with a capital
		// letter.
		CrcString back{"lobby|Back"};
		CrcString hostSinglePlayer{"lobby|HostSinglePlayer"};
		CrcString host{"lobby|Host"};
		CrcString join{"lobby|Join"};
		CrcString enterTowne{"lobby|EnterTowne"};
		CrcString openWorldMap{"lobby|OpenWorldMap"};
		CrcString openLeaderboard{"lobby|OpenLeaderboard"};
		CrcString quickJoin{"lobby|QuickJoin"};
		CrcString quickJoinCaptureTheFlag{"lobby|QuickJoinCaptureTheFlag"};
		CrcString quickJoinTeamDeathmatch{"lobby|QuickJoinTeamDeathmatch"};
		CrcString selectCharacter{"lobby|SelectCharacter"};
		CrcString setViewedNews{"lobby|SetViewedNews"};
		CrcString purchasePremiumCharacter{"lobby|PurchasePremiumCharacter"};
		CrcString dealOfTheDay{"lobby|DealOfTheDay"};
	};

	// The function-local static is built on the first call and shared by every later call, so the
	// thirty labels are made once rather than on every query.
	LobbyLabels const & getLobbyLabels()
	{
		static LobbyLabels const labels;
		return labels;
	}

	// Prefixes of label families whose tail carries an argument (a number added to the level, an
	// account flag name, an e-mail name, a status page name); they are matched with
	// UiHelperLabels::hasPrefix, not by equality.
	std::string_view const cs_lobbyCanPurchaseLevels = "lobby|canPurchaseLevels_";
	std::string_view const cs_lobbyHasAccountFlag = "lobby|hasAccountFlag_";
	std::string_view const cs_lobbyEmail = "lobby|Email_";
	std::string_view const cs_lobbySwitchToStatusPage = "lobby|SwitchToStatusPage_";

	// getString returns a reference, so this fallback lives at namespace scope and outlives every
	// call.
	std::string const cs_lobbyNoNews("Could not connect to news server.");

	// The zone server's arena kinds of the two quick joins.
	int32 const cs_lobbyCaptureTheFlagArena = 4;
	// QuickJoinWindow sends the same two values from its own constants; changing one side alone
	// would let the two quick-join paths ask for different arenas.
	int32 const cs_lobbyTeamDeathmatchArena = 1;
}

using namespace LobbyMainWindowLabelsNamespace;

// getString returns a reference, so a freshly built string is copied into m_answer first; the
// reference stays good only until the next call that goes through answer.
std::string const & LobbyMainWindow::answer(std::string const & text)
{
	m_answer = text;
	return m_answer;
}

// Tests the label against each fixed query in turn, then the two prefixed families, and passes
// anything else to the base interface.
bool LobbyMainWindow::getBoolean(CrcString const & label)
{
	LobbyLabels const & l = getLobbyLabels();
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	if (label == l.canPurchasePremiumCharacter)
	{
		// A premium character can be bought only with a player, without the premium flag, with a
		// positive level cap and at or below it: cap 10 and level 10 gives true, level 11 false,
		// and cap 0 always false.
		int32 const limit = ClientGameConfig::getPremiumCharacterMaximumLevel();
		return player && !m_session->hasCharacterFlag(ClientGameConfig::getPremiumCharacterFlag().getCrc()) && limit > 0 && getPlayerLevel() <= limit;
	}
	// The deal needs the deal window enabled, an offer in the session, a player, and a level at or
	// above the deal's minimum.
	if (label == l.canPurchaseDealOfTheDay)
		return DealOfTheDayWindow::isEnabled() && m_session->hasDealOfTheDay() && player && getPlayerLevel() >= DealOfTheDayWindow::getMinimumLevel();
	if (label == l.accountVerificationSupported)
		return SharedGameConfig::isAccountVerificationSupported();
	if (label == l.accountIsTrial)
		return isTrialAccount();
	if (label == l.accountUnverified)
		return !m_session->lacksAccountFlag();
	if (label == l.hasNewNews)
		return hasUnreadNews();
	if (label == l.friendsOnline)
		return m_friends && m_friends->hasOnlineFriend();
	if (label == l.supportDebugOptions)
		return isAdmin() && getSupportDebugOptions();
	// Admins count as subscribed, whatever the session says.
	if (label == l.hasSubscription)
		return isAdmin() || m_session->hasSubscription();
	// Uses the account's highest level, not the selected character's, so a low character on a high
	// account still passes.
	if (label == l.canHaveMultipleCharacters)
		return m_session->getHighestLevel() >= ClientGameConfig::getMultipleCharactersMinimumLevel();
	// E.g. at level 20 with a maximum of 30, a tail read as 5 gives 20 + 5 = 25 < 30, true; at
	// level 26 the sum 31 is not below 30, false.
	if (UiHelperLabels::hasPrefix(label, cs_lobbyCanPurchaseLevels))
		// Wide: the levels asked for are page data and may be anything.
		return player && int64(getPlayerLevel()) + UiHelperLabels::getIndex(label, cs_lobbyCanPurchaseLevels) < SharedGameConfig::getMaximumLevel();
	// The flag name after the prefix is turned into its Crc value and looked up on the account;
	// admins pass every such test.
	if (UiHelperLabels::hasPrefix(label, cs_lobbyHasAccountFlag))
		return isAdmin() || m_session->hasAccountFlag(Crc::calculate(std::string(UiHelperLabels::getTail(label, cs_lobbyHasAccountFlag)).c_str()));
	return UiParameterInterface::getBoolean(label);
}

// Counts come from m_playerCount and m_gameCount as last stored; the level comes from the selected
// player.
int32 LobbyMainWindow::getInteger(CrcString const & label)
{
	LobbyLabels const & l = getLobbyLabels();
	if (label == l.playerCount)
		return m_playerCount;
	if (label == l.gameCount)
		return m_gameCount;
	if (label == l.selectedCharacterLevel)
		return getPlayerLevel();
	return UiParameterInterface::getInteger(label);
}

std::string const & LobbyMainWindow::getString(CrcString const & label)
{
	LobbyLabels const & l = getLobbyLabels();
	// The character name is made markup-safe before the page draws it, then held in m_answer so
	// the returned reference outlives the temporary.
	if (label == l.selectedCharacterName)
		return answer(UiRenderer::makeMarkupSafe(m_session->getSelectedCharacterName()));
	if (label == l.blurb)
		return getBlurb();
	// An empty news text falls back to the fixed no-news message.
	if (label == l.news)
		return getNews().empty() ? cs_lobbyNoNews : getNews();
	return UiParameterInterface::getString(label);
}

// ----------------------------------------------------------------------

void LobbyMainWindow::processUiEvent(CrcString const & label, float const value)
{
	// While transitioning, labels outside the "lobby|" domain still reach the base; each command
	// below either opens another window through transition or sends a request and sets
	// m_requestPending.
	LobbyLabels const & l = getLobbyLabels();
	// Once the window is leaving, its own commands go nowhere.
	if (isTransitioning() && UiHelperLabels::hasPrefix(label, "lobby|"))
		return;
	if (label == l.back)
		transition(new AccountWindow(false));
	else if (label == l.hostSinglePlayer || label == l.host)
	{
		// The single-player mode is stored even without a player, though the host window opens
		// only with one.
		m_session->setSinglePlayerMode(label == l.hostSinglePlayer);
		if (m_session->getPlayer())
			transition(new LobbyHostWindow(m_staticData, m_session, CrcString(), 0));
	}
	else if (label == l.join)
	{
		// The join list opens only with a player and when checkInventoryFull returns true.
		if (m_session->getPlayer() && checkInventoryFull(m_staticData, m_session, getReturnWindowName()))
			transition(new LobbyJoinWindow(m_staticData, m_session, 1, UniqueId(), std::string(), std::string()));
	}
	else if (label == l.enterTowne)
	{
		if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
			connection->send(EnterTowneMessage(CrcString()));
		// Set after the send attempt, with or without a connection.
		m_requestPending = 1;
	}
	else if (label == l.openWorldMap)
		transition(new MapWindow(m_staticData, m_session, getReturnWindowName()));
	else if (label == l.openLeaderboard)
		transition(new LeaderboardWindow(m_staticData, m_session, std::string(), getReturnWindowName()));
	else if (label == l.quickJoin)
		sendQuickJoin(JoinDungeonMessage(std::string(), UniqueId(), std::string()));
	else if (label == l.quickJoinCaptureTheFlag)
		sendQuickJoin(QuickJoinArenaMessage(cs_lobbyCaptureTheFlagArena));
	else if (label == l.quickJoinTeamDeathmatch)
		sendQuickJoin(QuickJoinArenaMessage(cs_lobbyTeamDeathmatchArena));
	else if (label == l.selectCharacter)
		transition(new SelectCharacterWindow(m_staticData, m_session, 0, 0));
	else if (label == l.setViewedNews)
	{
		// News is marked read only once some has arrived, so the no-news message never counts as
		// read.
		if (!getNews().empty())
			markNewsRead();
	}
	else if (UiHelperLabels::hasPrefix(label, cs_lobbyEmail))
		sendPreparedEmail(*m_session, CrcString(std::string(UiHelperLabels::getTail(label, cs_lobbyEmail))), std::string());
	else if (UiHelperLabels::hasPrefix(label, cs_lobbySwitchToStatusPage))
		openStatusPage(m_staticData, m_session, std::string(UiHelperLabels::getTail(label, cs_lobbySwitchToStatusPage)), getReturnWindowName());
	else if (label == l.purchasePremiumCharacter)
		transition(new PurchasePremiumCharacterWindow(m_staticData, m_session, getReturnWindowName()));
	else if (label == l.dealOfTheDay)
		openDealOfTheDay();
	else
		UiParameterInterface::processUiEvent(label, value);
}

// Shared by the three quick-join commands: the same player and inventory checks, one send, then
// the pending mark.
void LobbyMainWindow::sendQuickJoin(MessageBase const & message)
{
	// Refused silently without a player; a full inventory shows its notice instead.
	if (!m_session->getPlayer() || !checkInventoryFull(m_staticData, m_session, getReturnWindowName()))
		return;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(message);
	m_requestPending = 1;
}

// Does nothing while the deal is disabled or its window is already open; open may return null, and
// then the lobby stays.
void LobbyMainWindow::openDealOfTheDay()
{
	if (!DealOfTheDayWindow::isEnabled() || DealOfTheDayWindow::isOpen())
		return;
	if (Window * const deal = DealOfTheDayWindow::open(m_staticData, m_session, 1, getReturnWindowName()))
		transition(deal);
}
