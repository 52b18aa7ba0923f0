/*
 * Runs the lobby's dungeon-hosting screen over a lobby scene, with a pop-up layer, an image-motion
 * layer and many UI helpers. Each frame updates the zone connection, applies a campaign page the
 * campaign helper requested, and rebuilds the dungeon list of the chosen category. Hosting moves
 * m_zoneState from idle to requestSent when the pre-host message goes out, through connecting and
 * loginSent while the zone switch runs, to loggedIn. It then sends the host message once the
 * player object exists and leaves for the game window. Session events are subscribed in the
 * constructor and unsubscribed in the destructor.
 */
#include "shared/window/lobby/LobbyHostWindow.h"

#include "shared/ability/ClientAbilityEffectInterface.h"
#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DungeonAccess.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/ui/AdUiHelper.h"
#include "shared/ui/ChatUiHelper.h"
#include "shared/ui/DailyRewardUiHelper.h"
#include "shared/ui/GameNotificationUiHelper.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/MissionUiHelper.h"
#include "shared/ui/OptionsUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/ImageMotionWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/PopUpWindow.h"
#include "shared/window/RewardEffectCompletedEvent.h"
#include "shared/window/WindowPages.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/ui/ActiveCharacterUiHelper.h"
#include "shared/ui/CampaignUiHelper.h"
#include "shared/ui/FriendUiHelper.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/ui/GoalUiHelper.h"
#include "shared/window/MapWindow.h"

#include "shared/AuthAccountFlagTable.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/DungeonMessages.h"

#include "shared/userInterface/CutsceneUiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

char const * const LobbyHostWindow::cms_pageName = "ui/lobby/host.uip";
char const * const LobbyHostWindow::cms_selectedIconName = "icon/system/item_selected_req_success.icn";
char const * const LobbyHostWindow::cms_lockedIconName = "icon/system/locked.icn";

namespace LobbyHostWindowNamespace
{
	// The campaign and mission lists of a newly shown campaign page start closed.
	char const * const cs_hostCampaignSelectState = "-shared:campaign_select";
	char const * const cs_hostMissionSelectState = "-shared:mission_select";

	// The friend helper's commands are typed on the chat keyboard.
	int32 const cs_hostFriendTextFlags = ClientBridge::TIF_autocorrection;

	// An icon the data does not hold shows nothing.
	std::shared_ptr<Icon const> fetchIcon(CrcString const & name)
	{
		return name.isEmpty() || !FileSystem::exists(name) ? nullptr : IconList::fetch(name);
	}
}

using namespace LobbyHostWindowNamespace;

// m_scene starts on the session's current player, with an empty scene name when there are no
// settings. m_friendsView exists only when the session has a social manager, so the friend helper
// may receive null.
LobbyHostWindow::LobbyHostWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, CrcString const & categoryName, int32 const origin) :
	GameWindow("LobbyHostWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_categoryName(categoryName),
	m_origin(origin),
	m_popUpWindow(std::make_shared<PopUpWindow>()),
	m_imageMotionWindow(std::make_shared<ImageMotionWindow>()),
	m_player(session->getPlayer()),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_pageName(cms_pageName),
	m_requestedPage(),
	m_renderer(),
	m_selectedIcon(fetchIcon(CrcString(cms_selectedIconName))),
	m_lockedIcon(fetchIcon(CrcString(cms_lockedIconName))),
	m_serviceAccount(session->hasAccountFlag(AuthAccountFlagTable::getFirstServiceFlagId())),
	m_categories(),
	m_categoryIndex(0),
	m_categoryIcon(),
	m_password(),
	m_requireMinimumLevel(false),
	m_selected(0),
	m_textInputActive(false),
	m_friendCommandText(),
	m_friendExtraText(),
	m_dungeons(),
	m_listPage(0),
	m_zoneState(ZS_idle),
	m_zoneSwitch("LobbyHostWindow"),
	m_hostedDungeon(),
	m_purchaseState(0),
	m_scene(std::make_shared<UiScene>(staticData, session, session->getPlayer(), staticData ? staticData->getSceneName(GameSettings::USN_lobbyScene) : CrcString::empty)),
	m_friendsView(session->getSocialManager() ? std::make_shared<SocialManager::FriendsInSelectedMissionView>(*session->getSocialManager()) : nullptr),
	m_answer(),
	m_gameFlowUiHelper(std::make_shared<GameFlowUiHelper>(staticData, session)),
	m_tutorialUiHelper(),
	m_activeCharacterUiHelper(std::make_shared<ActiveCharacterUiHelper>(session)),
	m_rewardFlights(session),
	m_lastTouchX(0),
	m_lastTouchY(0),
	m_observedPlayer()
{
	// The lobby is no dungeon: effects that count down only there stop.
	ClientAbilityEffectInterface::setInPveDungeon(false);

	// Only visible categories are copied, so m_categoryIndex indexes this filtered copy, not the
	// table.
	for (DungeonCategoryTable::Category const & category : DungeonCategoryTable::getCategories())
		if (category.visible)
			m_categories.push_back(category);
	// A name not among the visible categories leaves the index at 0, the first visible category.
	for (size_t index = 0; index < m_categories.size(); ++index)
		if (m_categories[index].name == categoryName)
		{
			m_categoryIndex = static_cast<int32>(index);
			break;
		}
	// Built here and again on every update in updateFrame.
	buildDungeonList();
	// Balanced by subscribe(false) in the destructor, which must name the same events and
	// contexts.
	subscribe(true);

	addHelper(std::make_shared<ActionPointUiHelper>(m_session));
	addHelper(std::make_shared<AdUiHelper>(m_session, [this](CrcString const & label, float const value) { processUiEvent(label, value); }));
	addHelper(std::make_shared<DailyRewardUiHelper>(m_session));
	// The friend helper gets pointers to fields of this window and callbacks into it.
	// m_textInputActive is the same flag the chat helper receives.
	addHelper(std::make_shared<FriendUiHelper>(m_staticData, m_session, m_friendsView, &m_friendSubject, &m_textInputActive, &m_friendCommandText,
		[this](std::string const & commandText, std::string const & extraText) { openFriendTextEntry(commandText, extraText); },
		[this](UniqueId const & gameId, std::string const & password) { joinFriendGame(gameId, password); }));
	addHelper(std::make_shared<GameFlowUiHelper>(m_staticData, m_session));
	addHelper(std::make_shared<GameNotificationUiHelper>(m_staticData));
	addHelper(std::make_shared<GoalUiHelper>(m_session));
	addHelper(std::make_shared<InventoryUiHelper>(m_staticData, m_session, &m_player, &m_purchaseState));
	addHelper(std::make_shared<OptionsUiHelper>(m_staticData, m_session));
	addHelper(std::make_shared<PlayerUiHelper>(m_session));
	addHelper(std::make_shared<PurchasingUiHelper>(m_staticData, m_session, &m_purchaseState));
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	addHelper(m_activeCharacterUiHelper);
	addHelper(std::make_shared<ChatUiHelper>(m_session, &m_textInputActive));
	addHelper(m_gameFlowUiHelper);
	m_tutorialUiHelper = std::make_shared<TutorialUiHelper>(m_staticData, m_session, m_page, nullptr);
	addHelper(m_tutorialUiHelper);
	// Campaign changes come back through onCampaignShown, which records the page for the next
	// update.
	addHelper(std::make_shared<CampaignUiHelper>(m_session, [this](CrcString const & pageName, CrcString const & sceneName) { onCampaignShown(pageName, sceneName); }));
	addHelper(std::make_shared<MissionUiHelper>(m_staticData, m_session, m_scene));

	// Paired with stopObservingPlayer in the destructor and in onPlayerChanged.
	observePlayer(m_player);
	playFrontEndMusic(m_staticData.get());
	WindowManager::addWindow(this);
}

LobbyHostWindow::~LobbyHostWindow()
{
	// Cancels both text inputs that may point at this window before the events are unsubscribed.
	LobbyHostWindow::deactivate();
	subscribe(false);
	stopObservingPlayer();
}

void LobbyHostWindow::subscribe(bool const on)
{
	// Both branches must list the same events. The cutscene event lives on the parameter table's
	// context, not the session's.
	LocalEventContext & context = *m_session->getSessionContext();
	if (on)
	{
		ConnectToZoneServiceEvent::get().subscribe(context, this, &LobbyHostWindow::onConnectToZoneService);
		GameJoinResponseEvent::get().subscribe(context, this, &LobbyHostWindow::onGameJoinResponse);
		UserAuthConnection::Events::loginFailure().subscribe(context, this, &LobbyHostWindow::onLoginFailure);
		LoginSuccessEvent::get().subscribe(context, this, &LobbyHostWindow::onLoginSuccess);
		PlayerChangedEvent::get().subscribe(context, this, &LobbyHostWindow::onPlayerChanged);
		CutsceneUiControlTriggeredEvent::get().subscribe(UiParameterTable::getLocalEventContext(), this, &LobbyHostWindow::onCutsceneUiControlTriggered);
	}
	else
	{
		ConnectToZoneServiceEvent::get().unsubscribe(context, this, &LobbyHostWindow::onConnectToZoneService);
		GameJoinResponseEvent::get().unsubscribe(context, this, &LobbyHostWindow::onGameJoinResponse);
		UserAuthConnection::Events::loginFailure().unsubscribe(context, this, &LobbyHostWindow::onLoginFailure);
		LoginSuccessEvent::get().unsubscribe(context, this, &LobbyHostWindow::onLoginSuccess);
		PlayerChangedEvent::get().unsubscribe(context, this, &LobbyHostWindow::onPlayerChanged);
		CutsceneUiControlTriggeredEvent::get().unsubscribe(UiParameterTable::getLocalEventContext(), this, &LobbyHostWindow::onCutsceneUiControlTriggered);
	}
}

// ----------------------------------------------------------------------

bool LobbyHostWindow::isWaiting() const
{
	// Waiting covers every hosting step after idle and any time the session awaits its player. It
	// decides whether the waiting page takes input and is drawn.
	return m_zoneState != ZS_idle || m_session->isAwaitingPlayer();
}

int LobbyHostWindow::handleEvent(WindowEvent & event)
{
	// Rewards fly from where the player last touched.
	if (event.kind == WindowEvent::K_touchBegan || event.kind == WindowEvent::K_touchMoved || event.kind == WindowEvent::K_touchEnded)
	{
		m_lastTouchX = event.x;
		m_lastTouchY = event.y;
	}
	if (!isTransitioning())
	{
		// Input goes in order to the waiting page, the image-motion layer, the pop-up layer, the
		// page and the scene. The first that consumes it ends the chain, so an open pop-up shields
		// the page and the scene.
		UiPage * const waitingPage = isWaiting() && m_staticData ? m_staticData->getWaitingPage().get() : nullptr;
		if (WindowPages::offer(event, *this, {waitingPage}) || (m_imageMotionWindow->handleEvent(event) & A_consumed) != 0 || (m_popUpWindow->handleEvent(event) & A_consumed) != 0)
			return A_consumed;
		if (WindowPages::offer(event, *this, {m_page.get()}) || m_scene->handleEvent(event))
			return A_consumed;
	}
	// Window commands are held back while the zone switch is connecting.
	if (event.kind == WindowEvent::K_update && !isTransitioning())
	{
		updateFrame(event.elapsedSeconds);
		if (!isTransitioning() && m_zoneState != ZS_connecting)
			handleWindowCommand(m_staticData, m_session);
	}
	return GameWindow::handleEvent(event);
}

void LobbyHostWindow::updateFrame(float const elapsedSeconds)
{
	// Updating the connection can fire the subscribed events, which may transition, so every later
	// step checks again.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->update(elapsedSeconds);
	if (isTransitioning())
		return;
	showRequestedPage();
	if (isTransitioning())
		return;
	alter(elapsedSeconds);
	m_session->alterWorld(elapsedSeconds);
	// Rebuilt on each update, so changes in access show in the list without any notification.
	buildDungeonList();
	if (isTransitioning())
		return;
	switch (m_zoneState)
	{
	case ZS_connecting:
	{
		// Of the zone switch's outcomes, only a sent login and a failed connect change anything
		// here.
		LobbyZoneSwitch::Outcome const outcome = m_zoneSwitch.step(*m_session);
		if (outcome == LobbyZoneSwitch::O_loginSent)
			m_zoneState = ZS_loginSent;
		else if (outcome == LobbyZoneSwitch::O_connectFailed)
			leaveForAccountWindow(CrcString("connect_fail"));
		break;
	}
	case ZS_loggedIn:
		// Hosting waits until the player object has arrived, the flag having been raised in
		// onLoginSuccess. A lost connection meanwhile still leaves through checkConnection.
		if (!m_session->isAwaitingPlayer())
			host();
		if (!isTransitioning())
			checkConnection();
		break;
	default:
		checkConnection();
		break;
	}
}

void LobbyHostWindow::showRequestedPage()
{
	if (m_requestedPage.isEmpty())
		return;
	// Reset before the added event below, so the page's controls read the closed state when they
	// are added.
	UiStateRegistry::setStateIndex(CrcString(cs_hostCampaignSelectState), 0);
	UiStateRegistry::setStateIndex(CrcString(cs_hostMissionSelectState), 0);
	// The added event goes through this window's own handleEvent, so it reaches the waiting page,
	// the layers and the page shown before any swap.
	WindowEvent added;
	added.kind = WindowEvent::K_added;
	handleEvent(added);
	// The page is fetched again only when the name changes or none was found; asking again for the
	// shown page only resets the list states.
	if (m_requestedPage != m_pageName || !m_page)
	{
		m_page = UiPageList::fetch(m_requestedPage);
		m_pageName = m_requestedPage;
		UiParameterInterface::activate(m_pageName, m_page, nullptr);
	}
	// Cleared so each request is applied once.
	m_requestedPage = CrcString();
}

void LobbyHostWindow::onCampaignShown(CrcString const & pageName, CrcString const & sceneName)
{
	// The page is only recorded here, and showRequestedPage applies it on the next update. The
	// scene template changes at once, and only when the name differs; a scene without a template
	// compares as the empty name.
	m_requestedPage = pageName;
	std::shared_ptr<UiSceneTemplate const> const & current = m_scene->getSceneTemplate();
	if ((current ? current->getName() : CrcString::empty) != sceneName)
		m_scene->setSceneTemplate(sceneName);
}

void LobbyHostWindow::checkConnection()
{
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (!connection || !connection->isConnected())
		leaveForAccountWindow(CrcString("disconnect"));
}

void LobbyHostWindow::draw(RenderInterface & renderInterface)
{
	// Layers run bottom to top: scene, page, cutscenes, pop-ups, image motion, and finally the
	// waiting page over everything while waiting.
	clearFrame(renderInterface);
	m_scene->render(renderInterface);
	WindowPages::render(m_page.get(), m_renderer, *this);
	// The cutscenes shown over the page, at their elapsed times.
	renderCutscenes(renderInterface);
	m_popUpWindow->draw(renderInterface);
	m_imageMotionWindow->draw(renderInterface);
	if (isWaiting() && m_staticData)
		WindowPages::render(m_staticData->getWaitingPage().get(), m_renderer, *this);
}

std::string LobbyHostWindow::getReturnWindowName() const
{
	return "lobby_host";
}

std::shared_ptr<UiPage> const & LobbyHostWindow::getPage() const
{
	return m_page;
}

void LobbyHostWindow::deactivate()
{
	// Either text callback may be pending, so both are cancelled. The shared flag is lowered so
	// another entry can open.
	UiParameterInterface::deactivate();
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &LobbyHostWindow::onPasswordEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &LobbyHostWindow::onFriendTextEntered));
	m_textInputActive = false;
}

// ----------------------------------------------------------------------
// The list.

DungeonCategoryTable::Category const * LobbyHostWindow::getCategory() const
{
	// m_categoryIndex is set only from a found position or left at 0, so it is in range whenever
	// the list is non-empty.
	return m_categories.empty() ? nullptr : &m_categories[static_cast<size_t>(m_categoryIndex)];
}

void LobbyHostWindow::buildDungeonList()
{
	DungeonCategoryTable::Category const * const category = getCategory();
	m_dungeons.clear();
	for (DungeonTable::Dungeon const & dungeon : DungeonTable::getRows())
	{
		// Without a category, every dungeon passes the category test. Hidden dungeons are listed
		// only for service accounts.
		if ((category && dungeon.getCategoryName() != category->name) || (!m_serviceAccount && !dungeon.isVisible()))
			continue;
		ListedDungeon listed;
		listed.dungeon = &dungeon;
		// Locked means no access and no purchase requirement; a dungeon that requires purchase is
		// never locked here.
		listed.locked = !HasDungeonAccessQuery::query(*m_session->getSessionContext(), dungeon.getName().getCrc(), false) && !dungeon.isPurchaseRequired();
		// A locked row shows the locked icon in place of the dungeon's own.
		listed.icon = listed.locked ? m_lockedIcon : fetchIcon(dungeon.getLobbyIcon());
		m_dungeons.push_back(listed);
	}
	m_categoryIcon = category ? fetchIcon(category->icon) : nullptr;
}

int32 LobbyHostWindow::getDungeonsPerPage() const
{
	// Without settings there are 0 per page, and getListed then maps each position straight to the
	// same index.
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_dungeonsPerPage) : 0;
}

LobbyHostWindow::ListedDungeon const * LobbyHostWindow::getListed(int32 const position) const
{
	// Wide: the position is page data and the count per page is data too.
	int64 const index = int64(position) + int64(m_listPage) * getDungeonsPerPage();
	return UiHelperLabels::isInList(index, m_dungeons.size()) ? &m_dungeons[static_cast<size_t>(index)] : nullptr;
}

LobbyHostWindow::ListedDungeon const * LobbyHostWindow::getSelectedListed() const
{
	return getListed(m_selected);
}

bool LobbyHostWindow::canPageDown() const
{
	// An empty list never pages down; otherwise m_listPage must lie below the last page computed
	// from the count and the page size.
	return !m_dungeons.empty() && m_listPage < UiHelperLabels::getLastPage(m_dungeons.size(), getDungeonsPerPage());
}

int LobbyHostWindow::getSelectedAccess() const
{
	ListedDungeon const * const listed = getSelectedListed();
	// A position with no listed dungeon reads as not available.
	return listed ? DungeonAccess::getAccess(*m_session, *listed->dungeon) : DungeonAccess::A_notAvailable;
}

// ----------------------------------------------------------------------
// Hosting.

void LobbyHostWindow::create(bool const singleAccess)
{
	ListedDungeon const * const listed = getSelectedListed();
	// Single-access hosting needs a selected dungeon that requires purchase and to which the
	// session already has access. Anything else clears m_hostedDungeon and sends nothing.
	if (singleAccess)
	{
		if (!listed || !listed->dungeon->isPurchaseRequired() || !HasDungeonAccessQuery::query(*m_session->getSessionContext(), listed->dungeon->getName().getCrc(), false))
		{
			m_hostedDungeon = CrcString();
			return;
		}
	}
	else if (listed && listed->locked)
		return;
	// For normal hosting, a locked selection has already returned with m_hostedDungeon unchanged,
	// while no selection clears it and stops below.
	m_hostedDungeon = listed ? listed->dungeon->getName() : CrcString();
	if (m_hostedDungeon.isEmpty())
		return;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(PreHostDungeonMessage());
	// The state becomes requestSent even when there was no connection to send on.
	m_zoneState = ZS_requestSent;
}

void LobbyHostWindow::host()
{
	if (isTransitioning())
		return;
	// The host message carries the dungeon and the password entered earlier. The game window is
	// entered whether or not a connection existed.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(HostDungeonMessage(m_hostedDungeon, m_password));
	transition(new LobbyGameWindow(m_staticData, m_session));
}

void LobbyHostWindow::goBack()
{
	if (isTransitioning())
		return;
	deactivate();
	// An origin other than these three starts no transition, and the window stays with its text
	// entries cancelled.
	switch (m_origin)
	{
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

void LobbyHostWindow::openDungeonPurchase(CrcString const & offerKey)
{
	ListedDungeon const * const listed = getSelectedListed();
	if (!listed)
	{
		m_hostedDungeon = CrcString();
		return;
	}
	// The vendor window is created with new and not kept here; it receives the dungeon, the offer
	// found for the key and the current password.
	m_hostedDungeon = listed->dungeon->getName();
	new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(offerKey), *listed->dungeon, m_password);
}

// ----------------------------------------------------------------------
// Text entries: one at a time, the chat helper's included.

void LobbyHostWindow::onPasswordEntered(std::string const & text)
{
	// Lowers the flag shared with the chat helper. The text, even an empty one, becomes the
	// hosting password.
	m_textInputActive = false;
	m_password = text;
}

void LobbyHostWindow::openFriendTextEntry(std::string const & commandText, std::string const & extraText)
{
	// Another entry is already open, and this request is dropped, not queued.
	if (m_textInputActive)
		return;
	m_friendCommandText = commandText;
	m_friendExtraText = extraText;
	m_textInputActive = true;
	// The prompt for the command comes from the game config, and the entry is capped at the chat
	// length.
	ClientBridge::requestTextInput(cs_hostFriendTextFlags, std::string(), ClientGameConfig::getPromptText(commandText), GameWindow::getMaximumChatLength(), false, ClientBridge::TextCallback(this, &LobbyHostWindow::onFriendTextEntered));
}

void LobbyHostWindow::onFriendTextEntered(std::string const & text)
{
	m_textInputActive = false;
	// An empty answer sends nothing.
	if (text.empty())
		return;
	// The texts are joined, never used as a format.
	std::string line = m_friendCommandText;
	// Example: command "/a", extra "b" and text "c" give "/a b c"; with no extra text the line is
	// "/a c".
	if (!m_friendExtraText.empty())
		line += " " + m_friendExtraText;
	line += " " + text;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(ChatFromClientMessage(line));
}

void LobbyHostWindow::joinFriendGame(UniqueId const & gameId, std::string const & password)
{
	// A full inventory stops the join; checkInventoryFull is given this window's return name.
	if (isTransitioning() || !checkInventoryFull(m_staticData, m_session, getReturnWindowName()))
		return;
	// A player still in a zone instance leaves it before the join window starts.
	if (m_session->getZoneInstanceId().isValid())
		if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
			connection->send(LeaveDungeonMessage());
	DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
	// A towne dungeon makes the origin O_world, and anything else makes it O_lobby.
	bool const inTowne = dungeon && dungeon->isTowne();
	transition(new LobbyJoinWindow(m_staticData, m_session, inTowne ? LobbyJoinWindow::O_world : LobbyJoinWindow::O_lobby, gameId, password, std::string()));
}

// ----------------------------------------------------------------------
// The session's events.

void LobbyHostWindow::onConnectToZoneService(std::vector<NetworkAddress> const & addresses)
{
	if (isTransitioning())
		return;
	// With no addresses, the host message goes out at once on the current connection.
	if (addresses.empty())
	{
		host();
		return;
	}
	m_zoneState = ZS_connecting;
	// From here on, updateFrame steps the zone switch on each update.
	m_zoneSwitch.begin(*m_session, addresses);
}

void LobbyHostWindow::onGameJoinResponse(GameJoinResponseMessage const & message)
{
	if (isTransitioning())
		return;
	// Result 0 clears the dungeon and goes to the game window to await the player. Any other
	// result shows that result's notice with the message's parameters as substitutions, followed
	// by the world window.
	if (message.getResult() == 0)
	{
		m_session->clearDungeon();
		transition(new LobbyGameWindow(m_staticData, m_session));
		return;
	}
	Window const * const world = new ClientGameServerWindow(m_staticData, m_session);
	transition(new NotifyWindow(NotifyTable::getEntry(message.getResult()).name, world, NotifyWindow::substitutionsOf(message.getParameters())));
}

void LobbyHostWindow::onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters)
{
	if (isTransitioning())
		return;
	leaveForAccountWindow(notice, NotifyWindow::substitutionsOf(parameters));
}

void LobbyHostWindow::onLoginSuccess(bool)
{
	if (isTransitioning())
		return;
	// The flag holds hosting in ZS_loggedIn until the player arrives, and host() runs on the first
	// update after it clears.
	m_session->setAwaitingPlayer(true);
	m_zoneState = ZS_loggedIn;
}

void LobbyHostWindow::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// A repeated event for the same object does nothing, so the scene and the observer are not
	// reset.
	if (player == m_player)
		return;
	m_player = player;
	m_scene->setFocusObject(player);
	// The old player stops being observed before the new one is.
	stopObservingPlayer();
	observePlayer(player);
}
