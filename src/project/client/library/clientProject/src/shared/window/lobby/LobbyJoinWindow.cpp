/*
 * Runs the join list window's control flow. The constructor subscribes to the session's events and
 * adds the UI helpers, then either sends a join request for the given game id or asks for the
 * filtered list. Server answers come back as events: onGameListReceived sorts the list and resets
 * the page, onConnectToZoneService hands a server change to m_zoneSwitch, which updateFrame steps
 * each frame, and onLoginSuccess sends the join request again on the new server. m_state records
 * which request is pending; together with the session's awaiting flag, it decides whether the
 * waiting page is drawn and offered input. Text entries pass one at a time through requestText,
 * and their handlers store the filters and ask for a new list.
 */
#include "shared/window/lobby/LobbyJoinWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DungeonAccess.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/ui/AdUiHelper.h"
#include "shared/ui/ChatUiHelper.h"
#include "shared/ui/GameNotificationUiHelper.h"
#include "shared/ui/OptionsUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/WindowPages.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/window/MapWindow.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/message/DungeonMessages.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <utility>

char const * const LobbyJoinWindow::cms_pageName = "ui/lobby/join.uip";

namespace LobbyJoinWindowNamespace
{
	// The level filters' entry allows three characters.
	size_t const cs_joinLevelDigits = 3;
}

using namespace LobbyJoinWindowNamespace;

// ----------------------------------------------------------------------

std::string LobbyJoinWindow::readLevelFilter(std::string const & typed)
{
	// Non-digits are skipped rather than ending the read, and a zero counts only after a nonzero
	// digit. The loop stops when a fourth digit would be kept. Example: "a0 0 12 345" skips 'a',
	// both zeros and the spaces, keeps 1, 2 and 3, and stops at 4, giving "123".
	std::string digits;
	for (char const c : typed)
	{
		if (c < '0' || c > '9' || (c == '0' && digits.empty()))
			continue;
		if (digits.size() == cs_joinLevelDigits)
			break;
		digits.push_back(c);
	}
	// Empty when no digit or only zeros were typed; requestList reads an empty filter as the
	// any-level bound.
	return digits;
}

std::string const & LobbyJoinWindow::getCampaignName(JoinableDungeon const & game)
{
	// A static empty string lets every path return a reference. sortGames keeps these addresses
	// for the whole sort.
	static std::string const s_none;
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeon(static_cast<uint32>(game.getInstance().getDungeonId()));
	// An empty dungeon name or category name gives the empty text instead of a category lookup.
	if (dungeon.getName().isEmpty() || dungeon.getCategoryName().isEmpty())
		return s_none;
	DungeonCategoryTable::Category const & category = DungeonCategoryTable::getCategory(dungeon.getCategoryName());
	return category.name.isEmpty() ? s_none : category.displayName.getStdString();
}

void LobbyJoinWindow::sortGames(std::vector<JoinableDungeon> & games, int32 const sortOrder)
{
	// Texts compare byte by byte as unsigned bytes, as std::string does.
	switch (sortOrder)
	{
	case SO_nameAscending:
		std::sort(games.begin(), games.end(), [](JoinableDungeon const & a, JoinableDungeon const & b) { return a.getName() < b.getName(); });
		break;
	case SO_nameDescending:
		std::sort(games.begin(), games.end(), [](JoinableDungeon const & a, JoinableDungeon const & b) { return b.getName() < a.getName(); });
		break;
	case SO_levelAscending:
		// Levels compare as the numbers getLevel returns, so 9 sorts before 10.
		std::sort(games.begin(), games.end(), [](JoinableDungeon const & a, JoinableDungeon const & b) { return a.getInstance().getLevel() < b.getInstance().getLevel(); });
		break;
	case SO_levelDescending:
		std::sort(games.begin(), games.end(), [](JoinableDungeon const & a, JoinableDungeon const & b) { return b.getInstance().getLevel() < a.getInstance().getLevel(); });
		break;
	case SO_campaignAscending:
	case SO_campaignDescending:
	{
		// Each game's campaign is looked up once, not in every comparison; the names live in
		// the tables, which the sort does not change.
		std::vector<std::pair<std::string const *, JoinableDungeon>> keyed;
		keyed.reserve(games.size());
		for (JoinableDungeon & game : games)
			keyed.emplace_back(&getCampaignName(game), std::move(game));
		bool const ascending = sortOrder == SO_campaignAscending;
		// The pair holds a pointer to the campaign name, and the comparison reads through it.
		// Example: campaigns "B", "A" and the empty text sort ascending as empty, "A", "B", and
		// descending as "B", "A", empty.
		std::sort(keyed.begin(), keyed.end(), [ascending](auto const & a, auto const & b) { return ascending ? *a.first < *b.first : *b.first < *a.first; });
		// keyed holds exactly one entry per game, so each slot of games is written exactly once.
		for (size_t i = 0; i < games.size(); ++i)
			games[i] = std::move(keyed[i].second);
		break;
	}
	// Any other order value leaves the list in the order it arrived.
	default:
		break;
	}
}

// ----------------------------------------------------------------------

LobbyJoinWindow::LobbyJoinWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const origin, UniqueId const & gameId, std::string const & password, std::string const & extraText) :
	GameWindow("LobbyJoinWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_origin(origin),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_password(password),
	m_extraText(extraText),
	m_textEntryBusy(false),
	m_games(),
	m_pageNumber(0),
	m_selectedIndex(0),
	m_selectedIcon(),
	m_state(S_idle),
	m_gameId(gameId),
	m_joinedDirectly(gameId.isValid()),
	m_zoneSwitch("LobbyJoinWindow"),
	m_sortOrder(SO_nameAscending),
	m_gameIdTexts(),
	m_purchaseState(0),
	m_scene(std::make_unique<UiScene>(staticData, session, session->getPlayer(), staticData ? staticData->getSceneName(GameSettings::USN_joinScene) : CrcString::empty)),
	m_answer()
{
	// Clears the session's awaiting flag, which isWaiting also reads, so at first the waiting page
	// depends on m_state alone.
	m_session->setAwaitingPlayer(false);
	// Subscribing comes before the first request below, so the window is already listening when
	// its answer event is dispatched.
	subscribe(true);

	addHelper(std::make_shared<ActionPointUiHelper>(m_session));
	// The ad helper feeds its label and value back through processUiEvent, the same path page
	// events take.
	addHelper(std::make_shared<AdUiHelper>(m_session, [this](CrcString const & label, float const value) { processUiEvent(label, value); }));
	// The chat helper gets a pointer to m_textEntryBusy, the flag requestText checks, so both work
	// from the same flag.
	addHelper(std::make_shared<ChatUiHelper>(m_session, &m_textEntryBusy));
	addHelper(std::make_shared<GameFlowUiHelper>(m_staticData, m_session));
	addHelper(std::make_shared<GameNotificationUiHelper>(m_staticData));
	addHelper(std::make_shared<OptionsUiHelper>(m_staticData, m_session));
	addHelper(std::make_shared<PlayerUiHelper>(m_session));
	// The purchasing helper shares m_purchaseState, which showList resets to 0 for each new list.
	addHelper(std::make_shared<PurchasingUiHelper>(m_staticData, m_session, &m_purchaseState));
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	addHelper(std::make_shared<WaitUiHelper>(m_session));

	// A valid game id joins at once, with no list and no front-end music. m_joinedDirectly, set
	// from the same test, decides where a refused join leads.
	if (m_gameId.isValid())
		sendJoinRequest();
	else
	{
		requestList();
		playFrontEndMusic(m_staticData.get());
	}
	WindowManager::addWindow(this);
}

LobbyJoinWindow::~LobbyJoinWindow()
{
	subscribe(false);
	// The qualified call runs this class's deactivate, which also cancels any pending text input
	// whose callback points at this window.
	LobbyJoinWindow::deactivate();
}

void LobbyJoinWindow::subscribe(bool const on)
{
	// Both branches use the same session context and the same six handlers, so subscribe(false)
	// removes exactly what subscribe(true) added.
	LocalEventContext & context = *m_session->getSessionContext();
	if (on)
	{
		ConnectToZoneServiceEvent::get().subscribe(context, this, &LobbyJoinWindow::onConnectToZoneService);
		GameJoinResponseEvent::get().subscribe(context, this, &LobbyJoinWindow::onGameJoinResponse);
		GameListReceivedEvent::get().subscribe(context, this, &LobbyJoinWindow::onGameListReceived);
		UserAuthConnection::Events::loginFailure().subscribe(context, this, &LobbyJoinWindow::onLoginFailure);
		LoginSuccessEvent::get().subscribe(context, this, &LobbyJoinWindow::onLoginSuccess);
		PlayerChangedEvent::get().subscribe(context, this, &LobbyJoinWindow::onPlayerChanged);
	}
	else
	{
		ConnectToZoneServiceEvent::get().unsubscribe(context, this, &LobbyJoinWindow::onConnectToZoneService);
		GameJoinResponseEvent::get().unsubscribe(context, this, &LobbyJoinWindow::onGameJoinResponse);
		GameListReceivedEvent::get().unsubscribe(context, this, &LobbyJoinWindow::onGameListReceived);
		UserAuthConnection::Events::loginFailure().unsubscribe(context, this, &LobbyJoinWindow::onLoginFailure);
		LoginSuccessEvent::get().unsubscribe(context, this, &LobbyJoinWindow::onLoginSuccess);
		PlayerChangedEvent::get().unsubscribe(context, this, &LobbyJoinWindow::onPlayerChanged);
	}
}

// ----------------------------------------------------------------------

bool LobbyJoinWindow::isWaiting() const
{
	// True while any request is pending or the session awaits a player.
	return m_state != S_idle || m_session->isAwaitingPlayer();
}

int LobbyJoinWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// The waiting page is passed only while isWaiting holds and settings exist. A null page
		// leaves only the join page and the scene to receive the event.
		UiPage * const waitingPage = isWaiting() && m_staticData ? m_staticData->getWaitingPage().get() : nullptr;
		if (WindowPages::offerOverScene(event, *this, waitingPage, m_page.get(), *m_scene))
			return A_consumed;
	}
	if (event.kind == WindowEvent::K_update && !isTransitioning())
	{
		updateFrame(event.elapsedSeconds);
		// Window commands wait while a zone switch is connecting, so none of them runs in the
		// middle of it.
		if (!isTransitioning() && m_state != S_connecting)
			handleWindowCommand(m_staticData, m_session);
	}
	return GameWindow::handleEvent(event);
}

void LobbyJoinWindow::updateFrame(float const elapsedSeconds)
{
	// The connection is updated before the transition check, so network traffic keeps moving even
	// while the window is leaving.
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (connection)
		connection->update(elapsedSeconds);
	if (isTransitioning())
		return;
	alter(elapsedSeconds);
	m_session->alterWorld(elapsedSeconds);
	// A transition begun during these updates ends the frame here.
	if (isTransitioning())
		return;
	if (m_state == S_connecting)
	{
		// Any outcome besides the two handled leaves the state at S_connecting for the next frame.
		// The early return keeps the disconnect check below from running during the switch.
		LobbyZoneSwitch::Outcome const outcome = m_zoneSwitch.step(*m_session);
		if (outcome == LobbyZoneSwitch::O_loginSent)
			m_state = S_loginSent;
		else if (outcome == LobbyZoneSwitch::O_connectFailed)
			leaveForAccountWindow(CrcString("connect_fail"));
		return;
	}
	// A list request is watched too: without an answer its state would never change.
	if (!connection || !connection->isConnected())
		leaveForAccountWindow(CrcString("disconnect"));
}

void LobbyJoinWindow::draw(RenderInterface & renderInterface)
{
	// Else the window before it shows through wherever the scene and pages draw nothing.
	clearFrame(renderInterface);
	// The same test as in handleEvent, so the page drawn on top is also the one offered input
	// first.
	UiPage * const waitingPage = isWaiting() && m_staticData ? m_staticData->getWaitingPage().get() : nullptr;
	WindowPages::renderOverScene(renderInterface, *m_scene, m_page.get(), waitingPage, m_renderer, *this);
}

std::string LobbyJoinWindow::getReturnWindowName() const
{
	return "lobby_join";
}

std::shared_ptr<UiPage> const & LobbyJoinWindow::getPage() const
{
	return m_page;
}

void LobbyJoinWindow::deactivate()
{
	UiParameterInterface::deactivate();
	// Every handler requestText can register is cancelled. The busy flag is then cleared, since
	// none of those handlers will clear it.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &LobbyJoinWindow::onPasswordEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &LobbyJoinWindow::onGameNameEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &LobbyJoinWindow::onMaximumLevelEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &LobbyJoinWindow::onMinimumLevelEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &LobbyJoinWindow::onCampaignEntered));
	m_textEntryBusy = false;
}

// ----------------------------------------------------------------------
// The list.

int32 LobbyJoinWindow::getPageSize() const
{
	// The size is data: below 1 it counts as 1, so that no division is by zero.
	int32 const size = m_staticData ? m_staticData->getDataInteger(GameSettings::DI_joinListPageSize) : 1;
	// Without settings the size is 1. Example: a data value of 0 or -5 also gives 1.
	return std::max(size, 1);
}

int32 LobbyJoinWindow::getSlotIndex(int32 const slot) const
{
	return UiHelperLabels::getListIndex(m_staticData.get(), m_pageNumber, getPageSize(), slot, m_games.size());
}

int32 LobbyJoinWindow::getSlotSelection(int32 const slot) const
{
	// A selection outside the list selects nothing; one past the 32-bit range is outside too.
	int64 const index = UiHelperLabels::getAbsoluteIndex(m_staticData.get(), m_pageNumber, getPageSize(), slot);
	return UiHelperLabels::isInList(index, m_games.size()) ? static_cast<int32>(index) : -1;
}

JoinableDungeon const * LobbyJoinWindow::getSlotGame(int32 const slot) const
{
	int32 const index = getSlotIndex(slot);
	// getSlotIndex gives -1 outside the list, which becomes a null game; any other index points
	// into m_games.
	return index < 0 ? nullptr : &m_games[static_cast<size_t>(index)];
}

JoinableDungeon const * LobbyJoinWindow::getSelectedGame() const
{
	// showList sets the index to 0 even for an empty list; isInList then yields a null game.
	return UiHelperLabels::isInList(m_selectedIndex, m_games.size()) ? &m_games[static_cast<size_t>(m_selectedIndex)] : nullptr;
}

bool LobbyJoinWindow::canPageDown() const
{
	// An empty list has no page to move down to.
	return !m_games.empty() && m_pageNumber < UiHelperLabels::getLastPage(m_games.size(), getPageSize());
}

void LobbyJoinWindow::requestList()
{
	// Read held at the 32-bit limits: the preferences file may hold any text.
	std::string const minimumText = getFilterMinimumLevel();
	std::string const maximumText = getFilterMaximumLevel();
	int32 const minimum = minimumText.empty() ? static_cast<int32>(JoinableDungeonsFilter::cms_anyMinimumLevel) : UiHelperLabels::readAmount(minimumText);
	// The maximum is raised to at least the minimum. Example: minimum "50" and maximum "20" ask
	// for 50 to 50.
	int32 const maximum = std::max(minimum, maximumText.empty() ? static_cast<int32>(JoinableDungeonsFilter::cms_anyMaximumLevel) : UiHelperLabels::readAmount(maximumText));
	JoinableDungeonsFilter const filter(getFilterGameName(), static_cast<uint32>(minimum), static_cast<uint32>(maximum), getFilterCampaign(), static_cast<uint32>(getFilterGameType()), getFilterIgnoreLocked());
	// With no connection no message goes out, but the state still becomes S_listRequested. The
	// next updateFrame then finds no connection and leaves with the "disconnect" notice.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(GetJoinableDungeonsMessage(filter));
	m_state = S_listRequested;
}

void LobbyJoinWindow::showList()
{
	// Each new list is sorted with the saved order, shown from its first page and first game, and
	// ends the pending state.
	sortGames(m_games, m_sortOrder);
	m_pageNumber = 0;
	m_selectedIndex = 0;
	m_purchaseState = 0;
	// The icon follows m_selectedIndex, so it must be refreshed after the index is reset.
	refreshSelectedIcon();
	m_state = S_idle;
}

void LobbyJoinWindow::refreshSelectedIcon()
{
	// The old icon is dropped first, so an empty list or a missing file leaves no icon.
	m_selectedIcon.reset();
	JoinableDungeon const * const game = getSelectedGame();
	if (!game)
		return;
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeon(static_cast<uint32>(game->getInstance().getDungeonId()));
	// An icon the data does not hold shows nothing.
	if (dungeon.getName().isEmpty() || dungeon.getLobbyIcon().isEmpty() || !FileSystem::exists(dungeon.getLobbyIcon()))
		return;
	if (std::shared_ptr<Icon const> const icon = IconList::fetch(dungeon.getLobbyIcon()))
		m_selectedIcon = icon->getImage();
}

int LobbyJoinWindow::getSelectedAccess() const
{
	JoinableDungeon const * const game = getSelectedGame();
	// No selection counts as not available.
	if (!game)
		return DungeonAccess::A_notAvailable;
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeon(static_cast<uint32>(game->getInstance().getDungeonId()));
	return DungeonAccess::getAccess(*m_session, dungeon);
}

// ----------------------------------------------------------------------
// Joining and leaving.

void LobbyJoinWindow::sendJoinRequest()
{
	// The message's first text is the password and its last the extra text, in wire order.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(JoinDungeonMessage(m_password, m_gameId, m_extraText));
	// The state changes even when no connection sent the message, so the disconnect check in
	// updateFrame applies.
	m_state = S_joinSent;
}

void LobbyJoinWindow::joinSelectedGame()
{
	JoinableDungeon const * const game = getSelectedGame();
	if (!game)
		return;
	// The chosen game's instance id replaces m_gameId; the password sent is the one last entered.
	m_gameId = game->getInstance().getInstanceId();
	sendJoinRequest();
}

void LobbyJoinWindow::goBack()
{
	// A back press during a transition is ignored, so repeated presses start no second window.
	if (isTransitioning())
		return;
	// Deactivating first stops any open text entry from answering after the window has moved on.
	deactivate();
	switch (m_origin)
	{
	case O_world:
		// From the world no window opens here. The window waits in S_joinSent, behind the waiting
		// page, for the session's next event.
		if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
			connection->send(EnterTowneMessage(CrcString(getLastMapCategory())));
		m_state = S_joinSent;
		break;
	case O_lobby:
		transition(new LobbyMainWindow(m_staticData, m_session));
		break;
	case O_map:
		transition(new MapWindow(m_staticData, m_session, std::string()));
		break;
	case O_mapFromLobby:
		transition(new MapWindow(m_staticData, m_session, "lobby_main"));
		break;
	default:
		break;
	}
}

void LobbyJoinWindow::openPurchase(CrcString const & offerKey)
{
	JoinableDungeon const * const game = getSelectedGame();
	// Buying needs a selected game and a player.
	if (!game || !m_session->getPlayer())
		return;
	new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(offerKey), game->getInstance(), m_password);
}

void LobbyJoinWindow::openCampaignPurchase()
{
	JoinableDungeon const * const game = getSelectedGame();
	if (!game || !m_session->getPlayer())
		return;
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeon(static_cast<uint32>(game->getInstance().getDungeonId()));
	if (dungeon.getName().isEmpty() || dungeon.getCategoryName().isEmpty())
		return;
	DungeonCategoryTable::Category const & campaign = DungeonCategoryTable::getCategory(dungeon.getCategoryName());
	// A campaign with no access item template offers nothing to buy.
	if (campaign.name.isEmpty() || campaign.accessItemTemplate.isEmpty())
		return;
	new PlatinumVendorWindow(m_staticData, m_session, campaign);
}

// ----------------------------------------------------------------------
// Text entries: one at a time.

void LobbyJoinWindow::requestText(int32 const flags, std::string const & text, std::string const & prompt, int32 const maximumLength, void (LobbyJoinWindow::*handler)(std::string const &))
{
	// A request made while an entry is open is dropped, not queued. Only the handlers below or
	// deactivate clear the flag.
	if (m_textEntryBusy)
		return;
	m_textEntryBusy = true;
	ClientBridge::requestTextInput(flags, text, prompt, maximumLength, false, ClientBridge::TextCallback(this, handler));
}

void LobbyJoinWindow::onPasswordEntered(std::string const & text)
{
	m_textEntryBusy = false;
	// The password is only stored; it goes out with the next join request.
	m_password = text;
}

void LobbyJoinWindow::onGameNameEntered(std::string const & text)
{
	m_textEntryBusy = false;
	setFilterGameName(text);
	requestList();
}

void LobbyJoinWindow::onMinimumLevelEntered(std::string const & text)
{
	m_textEntryBusy = false;
	// Example: "007" is stored as "7", and a new list is requested with it.
	setFilterMinimumLevel(readLevelFilter(text));
	requestList();
}

void LobbyJoinWindow::onMaximumLevelEntered(std::string const & text)
{
	m_textEntryBusy = false;
	setFilterMaximumLevel(readLevelFilter(text));
	requestList();
}

void LobbyJoinWindow::onCampaignEntered(std::string const & text)
{
	m_textEntryBusy = false;
	setFilterCampaign(text);
	requestList();
}

// ----------------------------------------------------------------------
// The session's events.

void LobbyJoinWindow::onConnectToZoneService(std::vector<NetworkAddress> const & addresses)
{
	if (isTransitioning())
		return;
	m_state = S_connecting;
	m_zoneSwitch.begin(*m_session, addresses);
}

void LobbyJoinWindow::onGameJoinResponse(GameJoinResponseMessage const & message)
{
	if (isTransitioning())
		return;
	// Result 0 means the join succeeded; any other result picks the notice from NotifyTable.
	if (message.getResult() == 0)
	{
		transition(new LobbyGameWindow(m_staticData, m_session));
		return;
	}
	// A direct join falls back to the lobby main window. A join from the list gets a fresh join
	// window with the same origin, an invalid id and empty texts, so that window asks for the list
	// again.
	Window const * const followUp = m_joinedDirectly ? static_cast<Window const *>(new LobbyMainWindow(m_staticData, m_session))
													 : static_cast<Window const *>(new LobbyJoinWindow(m_staticData, m_session, m_origin, UniqueId(), std::string(), std::string()));
	transition(new NotifyWindow(NotifyTable::getEntry(message.getResult()).name, followUp, NotifyWindow::substitutionsOf(message.getParameters())));
}

void LobbyJoinWindow::onGameListReceived(std::vector<JoinableDungeon> const & games)
{
	m_games = games;
	// Only the ids of the list shown are kept, so that no run of lists grows the cache.
	m_gameIdTexts.clear();
	// showList sets the state back to S_idle.
	showList();
}

void LobbyJoinWindow::onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters)
{
	if (isTransitioning())
		return;
	// Leaves with the server's notice, filled in with its parameters.
	leaveForAccountWindow(notice, NotifyWindow::substitutionsOf(parameters));
}

void LobbyJoinWindow::onLoginSuccess(bool)
{
	if (isTransitioning())
		return;
	// After the zone switch has logged in on the other server, the join request is sent again with
	// the same id, password and extra text.
	sendJoinRequest();
}

void LobbyJoinWindow::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// The scene follows the new player, even during a transition.
	m_scene->setFocusObject(player);
}
