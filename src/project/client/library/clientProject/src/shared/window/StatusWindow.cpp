/*
 * Runs the full-screen status screen. The constructor builds the UI helpers, registers them with
 * the parameter interface, opens the first page and subscribes to session and player events.
 * showPage resolves a page name through the static data's status-page table, fetches the main and
 * overlay pages, and rebuilds the 3D scene for the focus the entry asks for. Each frame,
 * handleEvent offers input to the waiting page, the pop-ups, the pages and then the scene, and the
 * update event pumps the zone connection and the world. The subscriptions in subscribe and
 * watchPlayer must be undone by the destructor before the window goes away.
 */
#include "shared/window/StatusWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DailyRewardManager.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SocialManager.h"
#include "shared/game/SessionEvents.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/utility/Callback.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/ImageMotionWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/PopUpWindow.h"
#include "shared/window/RewardEffectCompletedEvent.h"
#include "shared/window/WindowPages.h"
#include "shared/ui/AbilityEffectDetailsUiHelper.h"
#include "shared/ui/AchievementsUiHelper.h"
#include "shared/ui/AccountDetailsUiHelper.h"
#include "shared/ui/AccountModifyUiHelper.h"
#include "shared/ui/AccountRegisterUiHelper.h"
#include "shared/ui/ActiveCharacterUiHelper.h"
#include "shared/ui/AdUiHelper.h"
#include "shared/ui/AuctionUiHelper.h"
#include "shared/ui/ChatUiHelper.h"
#include "shared/ui/CommunityUiHelper.h"
#include "shared/ui/CraftingUiHelper.h"
#include "shared/ui/CustomizationUiHelper.h"
#include "shared/ui/DailyRewardUiHelper.h"
#include "shared/ui/FriendUiHelper.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/ui/GameNotificationUiHelper.h"
#include "shared/ui/GuildUiHelper.h"
#include "shared/ui/ItemSetUiHelper.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/ui/NativeXUiHelper.h"
#include "shared/ui/NetworkUiHelper.h"
#include "shared/ui/NewsUiHelper.h"
#include "shared/ui/OptionsUiHelper.h"
#include "shared/ui/PlayerRenameUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"
#include "shared/ui/GoalUiHelper.h"
#include "shared/ui/QuestUiHelper.h"
#include "shared/ui/RegionalLocationUiHelper.h"
#include "shared/ui/SkillUiHelper.h"
#include "shared/ui/StashUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/TradeUiHelper.h"
#include "shared/ui/TitleUiHelper.h"
#include "shared/ui/TrialpayUiHelper.h"
#include "shared/ui/VendorUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"

#include "shared/message/ChatMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/audio/Audio.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/event/EventContext.h"
#include "shared/icon/IconList.h"
#include "shared/message/ParameterPair.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <cmath>
#include <functional>
#include <initializer_list>

namespace StatusWindowNamespace
{
	// Page names compared against the requested tab. A name missing from the status-page table
	// falls back to cs_menuPage in showPage.
	char const * const cs_menuPage = "menu";
	char const * const cs_respecPage = "respec";
	char const * const cs_storefrontPage = "storefront";
	char const * const cs_inventoryPage = "inventory";
	char const * const cs_achievementsPage = "achievements";
	// Name of the control that the daily-reward gold icons fly to. onDailyRewardGranted searches
	// the main page first, then the overlay.
	CrcString const cs_goldRewardTarget("gold_reward_target");
	CrcString const cs_levelUpPopUp("level_up");
	// Flags passed to ClientBridge::requestTextInput for the command-text entry.
	int32 const cs_commandTextFlags = 8;

	// "tab:argument[:...]": the first piece is the tab, the second (when there is one) the argument.
	void splitTab(std::string & tab, std::string & argument)
	{
		// Traced: "storefront:weapons:extra" gives first=10 and second=18, so argument =
		// substr(11, 7) = "weapons" and tab becomes "storefront". The third piece is dropped.
		size_t const first = tab.find(':');
		// With no colon, both tab and argument are left unchanged, so the argument the caller
		// passed survives.
		if (first == std::string::npos)
			return;
		size_t const second = tab.find(':', first + 1);
		// "storefront:" yields an empty argument, which overwrites any argument the caller passed.
		argument = tab.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
		tab.resize(first);
	}
}

using namespace StatusWindowNamespace;
using namespace HudWindowNamespace;

StatusWindow::StatusWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, std::string const & returnWindow, std::string const & pageName, std::string const & pageArgument, CrcString const & objectTemplate) :
	GameWindow("StatusWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_renderer(),
	m_object(object),
	m_returnWindow(returnWindow),
	m_pageArgument(pageArgument),
	m_objectTemplate(objectTemplate),
	m_auctionUiHelper(),
	m_inventoryUiHelper(),
	m_stashUiHelper(),
	m_tradeUiHelper(),
	m_vendorUiHelper(),
	m_chatUiHelper(),
	m_activeCharacterUiHelper(),
	m_gameFlowUiHelper(),
	m_tutorialUiHelper(),
	m_playerInventory(),
	m_objectInventory(),
	m_page(),
	m_overlayPage(),
	m_pageName(),
	m_requestState(RS_none),
	m_unspentAttributePoints(0),
	m_objectMode(2),
	m_textEntryOpen(false),
	m_commandPrefix(),
	m_commandTarget(),
	m_loadoutIndex(0),
	m_attributeBuildIndex(0),
	m_respecAvailablePoints(0),
	m_respecStrength(0),
	m_respecDexterity(0),
	m_respecIntelligence(0),
	m_drawn(false),
	m_keyboardTitle(),
	m_pageHistory(),
	m_scene(),
	m_tellKeyDown(false),
	m_friendsView(),
	m_popUpWindow(std::make_shared<PopUpWindow>()),
	m_playerObject(),
	m_imageMotionWindow(std::make_shared<ImageMotionWindow>()),
	m_lastTouchPosition(),
	m_rewardSound(),
	m_rewardEffectCallback(std::make_shared<RewardEffectCallback>(session, 0, ClientGameConfig::getGoldRewardEffect())),
	m_labelText()
{
	// Clears the session's awaiting-player flag. Together with m_requestState, this flag decides
	// whether the waiting page is drawn and offered events first.
	m_session->setAwaitingPlayer(false);
	// An inventory handle is taken only for objects that exist. unwatchPlayer resets the player's
	// handle.
	if (std::shared_ptr<Object> const & player = m_session->getPlayer())
		m_playerInventory.emplace(*player);
	if (m_object)
		m_objectInventory.emplace(*m_object);
	if (std::shared_ptr<SocialManager> const & social = m_session->getSocialManager())
		m_friendsView = std::make_shared<SocialManager::AllFriendsView>(*social);
	// Must stay paired with subscribe(false) in the destructor, because the handlers are bound to
	// this.
	subscribe(true);

	std::string tab = pageName;
	splitTab(tab, m_pageArgument);

	m_inventoryUiHelper = std::make_shared<InventoryUiHelper>(m_staticData, m_session, &m_object, &m_requestState, &m_stashUiHelper, &m_tradeUiHelper);
	m_stashUiHelper = std::make_shared<StashUiHelper>(*this, m_staticData, m_session, &m_textEntryOpen, &m_requestState, &m_inventoryUiHelper);
	m_tradeUiHelper = std::make_shared<TradeUiHelper>(*this, m_staticData, m_session, m_object, &m_textEntryOpen, &m_requestState, &m_inventoryUiHelper);
	m_auctionUiHelper = std::make_shared<AuctionUiHelper>(*this, m_staticData, m_session, &m_textEntryOpen, &m_inventoryUiHelper);
	// Receives m_pageArgument after splitTab, so a tab of "storefront:path" hands the vendor
	// helper "path".
	m_vendorUiHelper = std::make_shared<VendorUiHelper>(*this, m_staticData, m_session, m_pageArgument, m_objectTemplate, &m_requestState);
	m_chatUiHelper = std::make_shared<ChatUiHelper>(m_session, &m_textEntryOpen);
	m_activeCharacterUiHelper = std::make_shared<ActiveCharacterUiHelper>(m_session);
	m_gameFlowUiHelper = std::make_shared<GameFlowUiHelper>(m_staticData, m_session);
	m_tutorialUiHelper = std::make_shared<TutorialUiHelper>(m_staticData, m_session, m_page, m_overlayPage);
	// These wrap member functions as callbacks, so the helpers can trigger this window's page
	// switches, joins and transitions without depending on StatusWindow.
	AccountModifyUiHelper::OpenStatusAfterNotice const afterNotice = [this](std::string const & nextTab, std::string const & argument, CrcString const & vendorObject, CrcString const & notice, std::vector<ParameterPair> const & parameters) { openStatusAfterNotice(nextTab, argument, vendorObject, notice, parameters); };
	std::function<void(CrcString const &, float)> const hostEvent = [this](CrcString const & label, float const value) { processUiEvent(label, value); };
	GuildUiHelper::JoinGame const joinGame = [this](UniqueId const & gameId, std::string const & text) { joinFriendGame(gameId, text); };
	// In the order they are asked: the first that answers wins.
	for (std::shared_ptr<UiParameterInterfaceHelper> const & helper : std::initializer_list<std::shared_ptr<UiParameterInterfaceHelper>>{
		m_inventoryUiHelper,
		m_stashUiHelper,
		m_tradeUiHelper,
		m_auctionUiHelper,
		m_vendorUiHelper,
		m_chatUiHelper,
		m_activeCharacterUiHelper,
		m_gameFlowUiHelper,
		m_tutorialUiHelper,
		std::make_shared<AbilityEffectDetailsUiHelper>(*this, m_staticData, m_session),
		std::make_shared<AccountDetailsUiHelper>(*this, m_staticData, m_session, &m_textEntryOpen),
		std::make_shared<AccountModifyUiHelper>(*this, m_staticData, m_session, &m_requestState, &m_textEntryOpen, afterNotice),
		std::make_shared<AccountRegisterUiHelper>(*this, m_staticData, m_session, &m_requestState, &m_textEntryOpen, afterNotice),
		std::make_shared<AchievementsUiHelper>(*this, m_session, tab == cs_achievementsPage ? pageArgument : std::string()),
		std::make_shared<ActionPointUiHelper>(m_session),
		std::make_shared<AdUiHelper>(m_session, [this](CrcString const & label, float const value) { processUiEvent(label, value); }),
		std::make_shared<CommunityUiHelper>(hostEvent),
		std::make_shared<CraftingUiHelper>(*this, m_staticData, m_session, &m_requestState, pageArgument),
		std::make_shared<CustomizationUiHelper>(*this, m_session, m_object),
		std::make_shared<DailyRewardUiHelper>(m_session),
		std::make_shared<FriendUiHelper>(m_staticData, m_session, m_friendsView, &m_object, &m_textEntryOpen, &m_keyboardTitle, [this](std::string const & prefix, std::string const & target) { requestCommandText(prefix, target); }, joinGame),
		std::make_shared<GameNotificationUiHelper>(m_staticData),
		std::make_shared<GuildUiHelper>(*this, m_staticData, m_session, m_object, &m_textEntryOpen, joinGame),
		std::make_shared<ItemSetUiHelper>(*this, m_staticData, m_session),
		std::make_shared<NativeXUiHelper>(),
		std::make_shared<NetworkUiHelper>(m_session),
		std::make_shared<NewsUiHelper>(hostEvent),
		std::make_shared<OptionsUiHelper>(m_staticData, m_session),
		std::make_shared<PlayerRenameUiHelper>(m_session, &m_textEntryOpen, [this] { setRenamePending(); }, [this](CrcString const & notice, std::vector<ParameterPair> const & parameters) { onRenameResult(notice, parameters); }, [this] { return isIdle(); }),
		std::make_shared<PlayerUiHelper>(m_session),
		std::make_shared<PurchasingUiHelper>(m_staticData, m_session, &m_requestState),
		std::make_shared<QuestUiHelper>(m_staticData, m_session, m_object, m_returnWindow, [this](std::shared_ptr<GameSettings> const & settings, std::shared_ptr<DynamicData> const & joined, std::string const & returnWindowName, CrcString const & dungeon) { joinDungeon(settings, joined, returnWindowName, dungeon); }),
		std::make_shared<RegionalLocationUiHelper>(*this, m_staticData, m_session),
		std::make_shared<SkillUiHelper>(*this, m_staticData, m_session),
		std::make_shared<SystemMessageUiHelper>(m_session),
		std::make_shared<TrialpayUiHelper>(),
		std::make_shared<TitleUiHelper>(*this, m_session, m_object),
		// Last: the journal's goal list, and the loading tip of the shared waiting page that
		// this window draws.
		std::make_shared<GoalUiHelper>(m_session),
		std::make_shared<WaitUiHelper>(m_session)})
		addHelper(helper);

	// m_pageName is still empty here, so switchPage pushes nothing onto the history and goBack has
	// nothing to return to from the first page.
	switchPage(tab);
	// Compares the bare tab left by splitTab. For example, "inventory:armor" sets the inventory
	// filter to the CRC of "armor".
	if (tab == cs_storefrontPage && !m_pageArgument.empty())
		m_vendorUiHelper->openPath(m_pageArgument);
	else if (tab == cs_inventoryPage && !m_pageArgument.empty())
		m_inventoryUiHelper->setFilter(Crc::calculate(m_pageArgument.c_str()));

	// Fills the statistic texts before the first draw, so the first frame does not show empty
	// values.
	updateStatistics();
	// The network id is narrowed to 32 bits, the same way onEquipmentChanged compares it.
	if (m_object)
		m_session->requestCompletedQuests(static_cast<uint32>(m_object->getNetworkId()));
	// Runs after the session subscription. A null player is ignored by watchPlayer.
	watchPlayer(m_session->getPlayer());
	WindowManager::addWindow(this);
}

StatusWindow::~StatusWindow()
{
	// Unsubscribes from the player object while m_playerObject still holds it, then removes the
	// session handlers.
	unwatchPlayer();
	subscribe(false);
	// Qualified so that exactly this class's deactivate runs. It withdraws the text-input
	// callbacks that still point at this object.
	StatusWindow::deactivate();
}

// The two branches must list the same events and handlers pair for pair. Otherwise a handler would
// stay bound to a destroyed window.
void StatusWindow::subscribe(bool const on)
{
	// Dereferences the session context without a check, so the session must have one for the whole
	// life of the window.
	LocalEventContext & session = *m_session->getSessionContext();
	if (on)
	{
		EquipmentChangedEvent::get().subscribe(session, this, &StatusWindow::onEquipmentChanged);
		GameJoinResponseEvent::get().subscribe(session, this, &StatusWindow::onGameJoinResponse);
		ItemGiveResponseEvent::get().subscribe(session, this, &StatusWindow::onItemGiveResponse);
		ItemPurchaseResponseEvent::get().subscribe(session, this, &StatusWindow::onItemPurchaseResponse);
		PlayerChangedEvent::get().subscribe(session, this, &StatusWindow::onPlayerChanged);
	}
	else
	{
		EquipmentChangedEvent::get().unsubscribe(session, this, &StatusWindow::onEquipmentChanged);
		GameJoinResponseEvent::get().unsubscribe(session, this, &StatusWindow::onGameJoinResponse);
		ItemGiveResponseEvent::get().unsubscribe(session, this, &StatusWindow::onItemGiveResponse);
		ItemPurchaseResponseEvent::get().unsubscribe(session, this, &StatusWindow::onItemPurchaseResponse);
		PlayerChangedEvent::get().unsubscribe(session, this, &StatusWindow::onPlayerChanged);
	}
}

void StatusWindow::watchPlayer(std::shared_ptr<Object> const & player)
{
	if (!player)
		return;
	// Keeps its own reference, so unwatchPlayer unsubscribes from the same object even after the
	// session's player has changed.
	m_playerObject = player;
	DailyRewardGrantedEvent::get().subscribe(*player, this, &StatusWindow::onDailyRewardGranted);
	PlayerAdvancedLevelEvent::get().subscribe(*player, this, &StatusWindow::onPlayerAdvancedLevel);
}

void StatusWindow::unwatchPlayer()
{
	if (!m_playerObject)
		return;
	DailyRewardGrantedEvent::get().unsubscribe(*m_playerObject, this, &StatusWindow::onDailyRewardGranted);
	PlayerAdvancedLevelEvent::get().unsubscribe(*m_playerObject, this, &StatusWindow::onPlayerAdvancedLevel);
	// After this, a second call returns at the null check, so calling unwatchPlayer twice is
	// harmless.
	m_playerObject.reset();
	// The handle does not keep the old player's inventory alive.
	m_playerInventory.reset();
}

// ----------------------------------------------------------------------

void StatusWindow::showPage(std::string const & name)
{
	// Traced: name "shop" is missing and "menu" is present, so entry is menu's, m_pageName is
	// "menu", and activate and the respec check still use "shop". If neither is found, both pages
	// are null, objectMode is 0 and the scene has no focus.
	GameSettings::StatusPage const * entry = nullptr;
	std::string shown = name;
	if (m_staticData)
	{
		GameSettings::StatusPages const & pages = m_staticData->getStatusPages();
		GameSettings::StatusPages::const_iterator found = pages.find(CrcString(name));
		if (found == pages.end())
		{
			found = pages.find(CrcString(cs_menuPage));
			if (found != pages.end())
				shown = cs_menuPage;
		}
		if (found != pages.end())
			entry = &found->second;
	}
	m_page = entry && !entry->mainPage.isEmpty() ? UiPageList::fetch(entry->mainPage) : nullptr;
	m_overlayPage = entry && !entry->overlayPage.isEmpty() ? UiPageList::fetch(entry->overlayPage) : nullptr;
	m_pageName = shown;
	// Closes the previous pages' helpers and cancels any open text entry before the new pages are
	// activated.
	StatusWindow::deactivate();
	// Activates under the requested name, not the fallback name stored in m_pageName.
	UiParameterInterface::activate(CrcString(name), m_page, m_overlayPage);
	if (entry && !entry->accountFirstEvent.isEmpty())
		HandleAccountFirstEventEvent::get().fire(UiParameterTable::getLocalEventContext(), entry->accountFirstEvent);
	// Mode 2 focuses the displayed object and mode 1 the player. Any other value gives the scene
	// no focus.
	m_objectMode = entry ? entry->objectMode : 0;
	std::shared_ptr<Object> const focus = m_objectMode == 2 ? m_object : m_objectMode == 1 ? m_session->getPlayer() : nullptr;
	// The scene is rebuilt on every page change, so no scene state carries over between pages.
	m_scene = std::make_shared<UiScene>(m_staticData, m_session, focus, entry ? entry->sceneTemplate : CrcString::empty);
	m_scene->setFocusVisible(entry && entry->avatarShown);
	if (name == cs_respecPage)
		startRespecPreview();
	// K_added goes to the overlay first and then the main page, after the scene for the new page
	// exists.
	WindowEvent activation;
	activation.kind = WindowEvent::K_added;
	if (m_overlayPage)
		m_overlayPage->processInputEvent(activation, *this, std::string());
	if (m_page)
		m_page->processInputEvent(activation, *this, std::string());
}

void StatusWindow::switchPage(std::string const & name)
{
	// Stores the resolved name, so a missing page comes back as "menu" on goBack.
	if (!m_pageName.empty())
		m_pageHistory.push_back(m_pageName);
	showPage(name);
}

bool StatusWindow::goBack()
{
	if (m_pageHistory.empty())
		return false;
	// The name is copied before showPage runs. showPage does not push, so the history shrinks by
	// exactly one.
	std::string const name = m_pageHistory.back();
	showPage(name);
	m_pageHistory.pop_back();
	return true;
}

void StatusWindow::close()
{
	// Deactivates even when a transition is already under way; only the new transition is skipped.
	StatusWindow::deactivate();
	if (isTransitioning())
		return;
	if (m_returnWindow.empty())
		transition(new ClientGameServerWindow(m_staticData, m_session));
	else
		openLobbyWindow(m_staticData, m_session, m_returnWindow);
}

// ----------------------------------------------------------------------

int StatusWindow::handleEvent(WindowEvent & event)
{
	// Only touch events record a position. It becomes the start point of the reward icons' flight.
	if (event.kind == WindowEvent::K_touchBegan || event.kind == WindowEvent::K_touchMoved || event.kind == WindowEvent::K_touchEnded)
		m_lastTouchPosition = Vector2d(static_cast<float>(event.x), static_cast<float>(event.y));
	// A command run by a page can replace the pages while that page still handles the event.
	std::shared_ptr<UiPage> const page = m_page;
	std::shared_ptr<UiPage> const overlayPage = m_overlayPage;
	std::shared_ptr<UiScene> const scene = m_scene;
	// Nothing is offered before the first draw or during a transition. The order is waiting page,
	// pop-up, image motion, overlay, main page, then scene, and the first consumer ends handling.
	if (m_drawn && !isTransitioning())
	{
		// Uses the same condition that draw uses to render the waiting page.
		bool const waiting = m_requestState != RS_none || m_session->isAwaitingPlayer();
		std::shared_ptr<UiPage> const waitingPage = waiting && m_staticData ? m_staticData->getWaitingPage() : nullptr;
		if (WindowPages::offer(event, *this, {waitingPage.get()})
			|| (m_popUpWindow->handleEvent(event) & A_consumed) != 0
			|| (m_imageMotionWindow->handleEvent(event) & A_consumed) != 0
			|| WindowPages::offer(event, *this, {overlayPage.get(), page.get()})
			|| (scene && scene->handleEvent(event)))
			return A_consumed;
	}
	switch (event.kind)
	{
	case WindowEvent::K_update:
		update(event.elapsedSeconds);
		break;
	case WindowEvent::K_keyDown:
		// Any other key pressed clears the flag. So a release of the tell key opens a whisper only
		// if the last key pressed was that key.
		m_tellKeyDown = event.keyCode == cms_tellKeyCode;
		break;
	case WindowEvent::K_keyUp:
		if (event.keyCode == cms_tellKeyCode)
		{
			if (m_tellKeyDown)
			{
				m_tellKeyDown = false;
				// No whisper to the player themself, nor to an object whose name query comes back
				// empty.
				if (m_object && m_object != m_session->getPlayer())
				{
					std::string const & name = GetNameQuery::query(*m_object, std::string());
					if (!name.empty())
						requestCommandText("/tell", name);
				}
			}
			// A release of the tell key is consumed even when no whisper opens.
			return A_consumed;
		}
		m_tellKeyDown = false;
		break;
	default:
		break;
	}
	// Everything that was not consumed above, including updates, also reaches GameWindow.
	return GameWindow::handleEvent(event);
}

void StatusWindow::update(float const elapsedSeconds)
{
	if (isTransitioning())
		return;
	// Handlers run by the connection update or by handleWindowCommand can start a transition. The
	// check on the next line stops the rest of the frame when that happens.
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->update(elapsedSeconds);
	if (isTransitioning() || handleWindowCommand(m_staticData, m_session))
		return;
	alter(elapsedSeconds);
	m_session->alterWorld(elapsedSeconds);
	updateStatistics();
}

Object * StatusWindow::getStatisticsObject() const
{
	// Modes 0 and 1 both use the player. The result is null when the chosen object is absent.
	return m_objectMode == 2 ? m_object.get() : m_session->getPlayer().get();
}

void StatusWindow::draw(RenderInterface & renderInterface)
{
	// Once set, handleEvent starts offering events to the pages.
	m_drawn = true;
	clearFrame(renderInterface);
	// Drawn back to front: page, scene, overlay, waiting page, pop-up, moving images. This is the
	// reverse of the order in which events are offered.
	WindowPages::render(m_page.get(), m_renderer, *this);
	if (m_scene)
		m_scene->render(renderInterface);
	WindowPages::render(m_overlayPage.get(), m_renderer, *this);
	if ((m_requestState != RS_none || m_session->isAwaitingPlayer()) && m_staticData)
		WindowPages::render(m_staticData->getWaitingPage().get(), m_renderer, *this);
	m_popUpWindow->draw(renderInterface);
	m_imageMotionWindow->draw(renderInterface);
}

std::string StatusWindow::getReturnWindowName() const
{
	return m_returnWindow;
}

std::shared_ptr<UiPage> const & StatusWindow::getPage() const
{
	return m_page;
}

void StatusWindow::deactivate()
{
	UiParameterInterface::deactivate();
	// Cancels all three possible text callbacks, since any of them may be pending.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &StatusWindow::onCommandText));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &StatusWindow::onAttributeBuildName));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &StatusWindow::onLoadoutName));
	// Clears the flag that this window and its helpers share, so requestCommandText works again.
	m_textEntryOpen = false;
	m_keyboardTitle.clear();
}

// ----------------------------------------------------------------------

void StatusWindow::requestCommandText(std::string const & prefix, std::string const & target)
{
	// Ignored while any entry is open, including one opened by a helper through the shared flag.
	if (m_textEntryOpen)
		return;
	m_textEntryOpen = true;
	m_commandPrefix = prefix;
	m_commandTarget = target;
	ClientBridge::requestTextInput(cs_commandTextFlags, std::string(), ClientGameConfig::getPromptText(prefix), GameWindow::getMaximumChatLength(), false, ClientBridge::TextCallback(this, &StatusWindow::onCommandText));
}

void StatusWindow::onCommandText(std::string const & text)
{
	// Cleared first, so empty input or a missing connection still frees the entry.
	m_textEntryOpen = false;
	if (text.empty() || !m_session->getZoneConnection())
		return;
	// Traced: prefix "/tell", target "hero" and text "hi" give "/tell hero hi". With an empty
	// target the result is "/tell hi".
	std::string line = m_commandPrefix;
	if (!m_commandTarget.empty())
		line += " ";
	line += m_commandTarget;
	line += " ";
	line += text;
	m_session->getZoneConnection()->send(ChatFromClientMessage(line));
}

void StatusWindow::openStatusAfterNotice(std::string const & tab, std::string const & pageArgument, CrcString const & objectTemplate, CrcString const & notice, std::vector<ParameterPair> const & parameters)
{
	if (isTransitioning())
		return;
	// The new window is built on the session's current player, not on m_object, and keeps the same
	// return window. NotifyWindow shows the notice before it.
	StatusWindow * const next = new StatusWindow(m_staticData, m_session, m_session->getPlayer(), m_returnWindow, tab, pageArgument, objectTemplate);
	transition(new NotifyWindow(notice, next, NotifyWindow::substitutionsOf(parameters)));
}

void StatusWindow::setRenamePending()
{
	// A nonzero state makes isIdle false and shows the waiting page until onRenameResult runs.
	m_requestState = RS_rename;
}

void StatusWindow::onRenameResult(CrcString const & notice, std::vector<ParameterPair> const & parameters)
{
	// Cleared even when there is no notice, in which case the current page stays.
	m_requestState = RS_none;
	if (!notice.isEmpty())
		openStatusAfterNotice(m_pageName, std::string(), CrcString(), notice, parameters);
}

// True only while no give, purchase or rename is pending.
bool StatusWindow::isIdle() const
{
	return m_requestState == RS_none;
}

void StatusWindow::joinFriendGame(UniqueId const & gameId, std::string const & text)
{
	// Returns without a transition when checkInventoryFull answers false.
	if (isTransitioning() || !checkInventoryFull(m_staticData, m_session, m_returnWindow))
		return;
	DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
	// True when there is no dungeon or the dungeon's type is nonzero. It is passed to
	// LobbyJoinWindow as 1 or 0.
	bool const outsideTown = !dungeon || dungeon->getType() != 0;
	// The leave message is sent only inside a valid zone instance that has a connection.
	if (m_session->getZoneInstanceId().isValid() && m_session->getZoneConnection())
		m_session->getZoneConnection()->send(LeaveDungeonMessage());
	transition(new LobbyJoinWindow(m_staticData, m_session, outsideTown ? 1 : 0, gameId, text, std::string()));
}

// ----------------------------------------------------------------------

void StatusWindow::onEquipmentChanged(uint32 const networkId)
{
	// Refreshes only when the change concerns the displayed object. A player's equipment change is
	// ignored unless the player is the displayed object.
	if (m_scene && m_object && static_cast<uint32>(m_object->getNetworkId()) == networkId)
		m_scene->refreshFocus();
}

void StatusWindow::onGameJoinResponse(GameJoinResponseMessage const & message)
{
	if (isTransitioning())
		return;
	// Result 0 opens the lobby game window. Any other result shows its notify-table entry, then
	// the main lobby.
	if (message.getResult() == 0)
		transition(new LobbyGameWindow(m_staticData, m_session));
	else
		transition(new NotifyWindow(NotifyTable::getEntry(message.getResult()).name, new LobbyMainWindow(m_staticData, m_session), NotifyWindow::substitutionsOf(message.getParameters())));
}

void StatusWindow::onItemGiveResponse(bool /*success*/)
{
	// Clears only RS_give, so a pending purchase or rename is not ended by a give response.
	if (m_requestState == RS_give)
		m_requestState = RS_none;
}

void StatusWindow::onItemPurchaseResponse(bool const success)
{
	if (m_requestState == RS_purchase)
		m_requestState = RS_none;
	// The effect plays only after a successful purchase, on the scene's copy of the focus object.
	if (success && m_scene && m_scene->getFocusCopy())
		PlayClientEffectEventEvent::fire(*m_scene->getFocusCopy(), nullptr, CrcString(ClientGameConfig::getStatusWindowEventName()).getCrc());
}

void StatusWindow::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// The new player is not watched here, because the window always moves on to a new world view.
	if (player != m_playerObject)
		unwatchPlayer();
	if (!isTransitioning())
		transition(new ClientGameServerWindow(m_staticData, m_session));
}

void StatusWindow::onDailyRewardGranted(bool /*pinched*/, uint32 const amount)
{
	// A zero amount plays no sound and flies no icons.
	if (amount < 1)
		return;
	playRewardSound(m_rewardSound, ClientGameConfig::getGoldRewardSound());
	std::shared_ptr<UiPage> holder;
	std::shared_ptr<UiControl> control;
	// The main page is searched before the overlay. holder records the page that owns the control,
	// so its size can be used.
	for (std::shared_ptr<UiPage> const & page : {m_page, m_overlayPage})
		if (page && !control)
			if ((control = page->findControl(cs_goldRewardTarget)))
				holder = page;
	// Without the control, the icons fly to the origin with a diagonal of 0.
	Vector2d const end = control ? getControlCentre(*control) : Vector2d();
	// For example, a 1024 by 768 page gives a diagonal of 1280.
	float const diagonal = control ? std::hypot(static_cast<float>(holder->getWidth()), static_cast<float>(holder->getHeight())) : 0.0f;
	flyRewardIcons(*m_imageMotionWindow, ClientGameConfig::getGoldRewardIcon(), m_lastTouchPosition, end, diagonal, m_rewardEffectCallback);
}

void StatusWindow::onPlayerAdvancedLevel()
{
	// Posts nothing during a transition, because the window is about to be replaced.
	if (!isTransitioning())
		m_popUpWindow->postFirst(cs_levelUpPopUp, {m_activeCharacterUiHelper, m_gameFlowUiHelper, m_tutorialUiHelper}, 0.0f);
}

// ----------------------------------------------------------------------

std::shared_ptr<Object> const & StatusWindow::getObject() const { return m_object; }
std::string const & StatusWindow::getReturnWindow() const { return m_returnWindow; }
std::string const & StatusWindow::getPageName() const { return m_pageName; }
std::string const & StatusWindow::getPageArgument() const { return m_pageArgument; }
CrcString const & StatusWindow::getObjectTemplate() const { return m_objectTemplate; }
std::shared_ptr<UiPage> const & StatusWindow::getOverlayPage() const { return m_overlayPage; }
std::vector<std::string> const & StatusWindow::getPageHistory() const { return m_pageHistory; }
int32 StatusWindow::getObjectMode() const { return m_objectMode; }
int32 StatusWindow::getRequestState() const { return m_requestState; }
// Takes any value. draw and handleEvent treat every nonzero state as pending and show the waiting
// page.
void StatusWindow::setRequestState(int32 const state) { m_requestState = state; }
bool StatusWindow::isTextEntryOpen() const { return m_textEntryOpen; }
PopUpWindow & StatusWindow::getPopUpWindow() const { return *m_popUpWindow; }
ImageMotionWindow & StatusWindow::getImageMotionWindow() const { return *m_imageMotionWindow; }
InventoryUiHelper & StatusWindow::getInventoryUiHelper() const { return *m_inventoryUiHelper; }
VendorUiHelper & StatusWindow::getVendorUiHelper() const { return *m_vendorUiHelper; }
StashUiHelper & StatusWindow::getStashUiHelper() const { return *m_stashUiHelper; }
TradeUiHelper & StatusWindow::getTradeUiHelper() const { return *m_tradeUiHelper; }
AuctionUiHelper & StatusWindow::getAuctionUiHelper() const { return *m_auctionUiHelper; }
UiScene * StatusWindow::getScene() const { return m_scene.get(); }
