/*
 * Runs the lobby's main window. The constructor fetches its pages, builds the scene, subscribes to
 * four session events, asks for the deal of the day and the global metrics, adds its UI helpers,
 * and finally registers with WindowManager. Each event is offered first to the waiting, alert,
 * foreground and main pages, then to the scene. An update event also drives updateFrame, which
 * pumps the zone connection, runs any window command and, once a player exists, opens the daily
 * deal or else checks for an alert and then the featured offer. Finding an alert and showing the
 * offer exclude each other within one window, through m_alertChecked and m_featuredOfferShown. The
 * destructor deactivates the window and drops the same four subscriptions.
 */
#include "shared/window/lobby/LobbyMainWindow.h"

#include "shared/ability/ClientAbilityEffectInterface.h"
#include "shared/core/AlertTable.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/service/NativeX.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/ui/AlertUiHelper.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/window/DealOfTheDayWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/ui/AdUiHelper.h"
#include "shared/ui/ChatUiHelper.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/ui/GameNotificationUiHelper.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/ui/NativeXUiHelper.h"
#include "shared/ui/OptionsUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/TrialpayUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"

#include "shared/message/DungeonMessages.h"
#include "shared/player/PlayerEvents.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/object/Object.h"
#include "shared/time/Timestamp.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"
#include "shared/window/WindowPages.h"

char const * const LobbyMainWindow::cms_pageName = "ui/lobby/main.uip";
char const * const LobbyMainWindow::cms_foregroundPageName = "ui/lobby/main_foreground.uip";
// The period of m_metricsTimer: a metrics request goes out on construction and again each time 45
// s have passed.
float const LobbyMainWindow::cms_metricsPeriodSeconds = 45.0f;

namespace LobbyMainWindowNamespace
{
	// The foreground page is optional. Without the file this returns nullptr, and the offer and
	// render calls receive a null page.
	std::shared_ptr<UiPage> fetchForegroundPage()
	{
		CrcString const name(LobbyMainWindow::cms_foregroundPageName);
		return FileSystem::exists(name) ? UiPageList::fetch(name) : nullptr;
	}
}

using namespace LobbyMainWindowNamespace;

bool LobbyMainWindow::isFeaturedOfferDue(int32 const sessionCount, int32 const lastSession, int32 const lastDay, int32 const today, int32 const firstSession, int32 const sessionsBetween, int32 const daysBetween)
{
	// The counts come from the player's preferences file: worked out wide, none can wrap.
	int64 const lastDayThisMonth = today >= lastDay ? int64(lastDay) : int64(lastDay) - 30;
	// Example: last day 28 and today 3 gives lastDayThisMonth = -2, so 3 - (-2) = 5 days have
	// passed. With 10 sessions, the last display at session 7, 3 sessions between and 5 days
	// between, the offer is due.
	return sessionCount >= firstSession && int64(sessionCount) - lastSession >= sessionsBetween && today - lastDayThisMonth >= daysBetween;
}

// The session is dereferenced unconditionally here, so it must not be null. staticData may be
// null, in which case the scene gets the empty name. m_friends exists only when the session has a
// social manager.
LobbyMainWindow::LobbyMainWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	GameWindow("LobbyMainWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_foregroundPage(fetchForegroundPage()),
	m_featuredOfferShown(false),
	m_alert(),
	m_alertChecked(false),
	m_alertPage(),
	m_renderer(),
	m_playerCount(0),
	m_gameCount(0),
	m_metricsTimer(cms_metricsPeriodSeconds),
	m_requestPending(0),
	m_newsFetch(),
	m_dealOfTheDayDelay(DealOfTheDayWindow::getLobbyDelay()),
	m_purchaseState(0),
	m_scene(std::make_unique<UiScene>(staticData, session, session->getPlayer(), staticData ? staticData->getSceneName(GameSettings::USN_lobbyScene) : CrcString::empty)),
	m_textInputActive(false),
	m_friends(session->getSocialManager() ? std::make_unique<SocialManager::AllFriendsView>(*session->getSocialManager()) : nullptr),
	m_answer()
{
	// The lobby is no dungeon: effects that count down only there stop.
	ClientAbilityEffectInterface::setInPveDungeon(false);
	// Subscribing comes before the deal and metrics requests, so the handlers are in place before
	// those requests go out.
	subscribe(true);
	m_session->requestDealOfTheDay();
	sendGlobalMetricsRequest();
	playFrontEndMusic(m_staticData.get());

	addHelper(std::make_shared<ActionPointUiHelper>(m_session));
	// The ad helper's callback sends its labels back through this window's processUiEvent.
	addHelper(std::make_shared<AdUiHelper>(m_session, [this](CrcString const & label, float const value) { processUiEvent(label, value); }));
	// The chat helper shares m_textInputActive through a pointer, and deactivate clears that flag.
	addHelper(std::make_shared<ChatUiHelper>(m_session, &m_textInputActive));
	addHelper(std::make_shared<GameFlowUiHelper>(m_staticData, m_session));
	// The helper is also kept as a member so that getGameNotificationUiHelper can return it.
	m_gameNotificationUiHelper = std::make_shared<GameNotificationUiHelper>(m_staticData);
	addHelper(m_gameNotificationUiHelper);
	addHelper(std::make_shared<NativeXUiHelper>());
	addHelper(std::make_shared<OptionsUiHelper>(m_staticData, m_session));
	addHelper(std::make_shared<PlayerUiHelper>(m_session));
	// The purchasing helper writes m_purchaseState through the pointer, and getPurchaseState reads
	// it.
	addHelper(std::make_shared<PurchasingUiHelper>(m_staticData, m_session, &m_purchaseState));
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	addHelper(std::make_shared<TrialpayUiHelper>());
	addHelper(std::make_shared<TutorialUiHelper>(m_staticData, m_session, nullptr, m_page));
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	// The window registers itself only after every helper is in place.
	WindowManager::addWindow(this);
}

GameNotificationUiHelper const & LobbyMainWindow::getGameNotificationUiHelper() const
{
	return *m_gameNotificationUiHelper;
}

LobbyMainWindow::~LobbyMainWindow()
{
	// The destructor clears the text-input flag, then unsubscribes. The unsubscribe list must
	// match the one in subscribe(true), or a handler left subscribed would reach a destroyed
	// window.
	LobbyMainWindow::deactivate();
	subscribe(false);
}

void LobbyMainWindow::subscribe(bool const on)
{
	// Both directions use the session's context, so the session must still exist in the
	// destructor.
	LocalEventContext & context = *m_session->getSessionContext();
	if (on)
	{
		AlertDismissedEvent::get().subscribe(context, this, &LobbyMainWindow::onAlertDismissed);
		GameJoinResponseEvent::get().subscribe(context, this, &LobbyMainWindow::onGameJoinResponse);
		GlobalMetricsResponseEvent::get().subscribe(context, this, &LobbyMainWindow::onGlobalMetricsResponse);
		PlayerChangedEvent::get().subscribe(context, this, &LobbyMainWindow::onPlayerChanged);
	}
	else
	{
		AlertDismissedEvent::get().unsubscribe(context, this, &LobbyMainWindow::onAlertDismissed);
		GameJoinResponseEvent::get().unsubscribe(context, this, &LobbyMainWindow::onGameJoinResponse);
		GlobalMetricsResponseEvent::get().unsubscribe(context, this, &LobbyMainWindow::onGlobalMetricsResponse);
		PlayerChangedEvent::get().unsubscribe(context, this, &LobbyMainWindow::onPlayerChanged);
	}
}

// ----------------------------------------------------------------------

bool LobbyMainWindow::isDealOfTheDaySwitchedOn() const
{
	return DealOfTheDayWindow::isEnabled() && DealOfTheDayWindow::isShownAutomatically();
}

bool LobbyMainWindow::isWaiting() const
{
	// A deal that is switched off never opens: its delay (for ever until the settings are read)
	// holds nothing.
	return m_requestPending != 0 || m_session->isAwaitingPlayer() || m_session->isDealOfTheDayPending() || (isDealOfTheDaySwitchedOn() && !m_dealOfTheDayDelay.isExpired());
}

int LobbyMainWindow::handleEvent(WindowEvent & event)
{
	// While the window is transitioning, no page or the scene sees the event. Updates still reach
	// updateFrame and the base class.
	if (!isTransitioning())
	{
		std::shared_ptr<UiPage> const waitingPage = isWaiting() && m_staticData ? m_staticData->getWaitingPage() : nullptr;
		// The waiting page is offered first so that it swallows input meant for the pages beneath
		// it. It is null when nothing is awaited or there is no static data. The scene gets the
		// event only when no page consumed it.
		if (WindowPages::offer(event, *this, {waitingPage.get(), m_alertPage.get(), m_foregroundPage.get(), m_page.get()}) || m_scene->handleEvent(event))
			return A_consumed;
	}
	if (event.kind == WindowEvent::K_update)
		updateFrame(event.elapsedSeconds);
	return GameWindow::handleEvent(event);
}

void LobbyMainWindow::updateFrame(float const elapsedSeconds)
{
	if (isTransitioning())
		return;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->update(elapsedSeconds);
	// The checks are repeated because a transition can start during the connection update, a
	// window command or the daily deal. Once one starts, the rest of the frame is skipped.
	if (isTransitioning())
		return;
	// A handled window command, or having no player yet, skips the deal, alert and offer checks
	// for this frame.
	if (!handleWindowCommand(m_staticData, m_session) && m_session->getPlayer())
	{
		// The delay counts down only on such frames and is not reset, so once expired it stays
		// expired.
		m_dealOfTheDayDelay.updateNoReset(elapsedSeconds);
		// The alert is checked before the offer. An alert found in this frame sets m_alertChecked,
		// which keeps checkFeaturedOffer from showing the offer.
		if (!m_session->isDealOfTheDayPending() && !openDailyDeal())
		{
			checkAlert();
			checkFeaturedOffer();
		}
	}
	if (isTransitioning())
		return;
	alter(elapsedSeconds);
	m_session->alterWorld(elapsedSeconds);
	GameNotificationManager::update(elapsedSeconds);
	if (m_metricsTimer.updateAndReset(elapsedSeconds))
		sendGlobalMetricsRequest();
	m_newsFetch.step(elapsedSeconds);
}

bool LobbyMainWindow::openDailyDeal()
{
	// The method returns false, without a transition, when the deal is switched off, the player's
	// level is too low, there is no valid character, the deal was seen on today's day of the
	// month, none is held, or opening it gives null.
	if (!isDealOfTheDaySwitchedOn() || getPlayerLevel() < DealOfTheDayWindow::getMinimumLevel())
		return false;
	UniqueId const characterId = GetCharacterIdQuery::query(*m_session->getPlayer(), UniqueId());
	if (!characterId.isValid() || GameWindow::getDealOfTheDaySeenDay(characterId) == Timestamp::now().getDayOfMonth() || !m_session->hasDealOfTheDay())
		return false;
	Window * const deal = DealOfTheDayWindow::open(m_staticData, m_session, 1, getReturnWindowName());
	if (!deal)
		return false;
	transition(deal);
	return true;
}

void LobbyMainWindow::checkAlert()
{
	if (m_featuredOfferShown || m_alertChecked)
		return;
	// m_alertChecked is set only once an alert is found, so AlertTable is asked again on each
	// qualifying frame until one turns up.
	std::shared_ptr<Alert> const alert = AlertTable::getNextAlert(m_session->getAccountId(), m_session->getPlayer());
	if (!alert)
		return;
	m_alertChecked = true;
	m_alert = alert;
	// The alert's own page comes from the alert, and a helper is added to handle that page's
	// labels.
	m_alertPage = UiPageList::fetch(alert->getUiPage());
	addHelper(std::make_shared<AlertUiHelper>(m_alert, m_staticData, m_session));
}

void LobbyMainWindow::checkFeaturedOffer()
{
	if (m_featuredOfferShown || m_alertChecked || !ClientGameConfig::getNativeXEnabled())
		return;
	// Accounts with the account data flag are skipped unless the configuration makes every account
	// eligible.
	if (!ClientGameConfig::getFeaturedOfferAlwaysEligible() && m_session->getAccountDataFlag())
		return;
	if (!isFeaturedOfferDue(GameWindow::getSessionCount(), GameWindow::getFeaturedOfferDisplaySession(), GameWindow::getFeaturedOfferDisplayDay(), Timestamp::now().getDayOfMonth(),
			ClientGameConfig::getFeaturedOfferFirstDisplaySession(), ClientGameConfig::getFeaturedOfferSessionsBetweenDisplay(), ClientGameConfig::getFeaturedOfferDaysBetweenDisplay()))
		return;
	// The flag is set before the ad is shown, so the offer appears at most once per window.
	// markFeaturedOfferDisplayed records the session and day that the next isFeaturedOfferDue call
	// compares against.
	m_featuredOfferShown = true;
	GameWindow::markFeaturedOfferDisplayed();
	NativeX::showLobbyAd();
}

void LobbyMainWindow::sendGlobalMetricsRequest()
{
	// Without a zone connection nothing is sent, and the next timer period tries again.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(GlobalMetricsRequestMessage());
}

int32 LobbyMainWindow::getPlayerLevel() const
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	return player ? GetLevelQuery::query(*player, 0) : 0;
}

// ----------------------------------------------------------------------

void LobbyMainWindow::draw(RenderInterface & renderInterface)
{
	// Drawing runs from back to front, the reverse of the order in which input is offered, so the
	// waiting page ends up on top.
	clearFrame(renderInterface);
	m_scene->render(renderInterface);
	WindowPages::render(m_page.get(), m_renderer, *this);
	WindowPages::render(m_foregroundPage.get(), m_renderer, *this);
	WindowPages::render(m_alertPage.get(), m_renderer, *this);
	if (isWaiting() && m_staticData)
		WindowPages::render(m_staticData->getWaitingPage().get(), m_renderer, *this);
}

std::string LobbyMainWindow::getReturnWindowName() const
{
	return "lobby_main";
}

std::shared_ptr<UiPage> const & LobbyMainWindow::getPage() const
{
	return m_page;
}

void LobbyMainWindow::deactivate()
{
	UiParameterInterface::deactivate();
	// This clears the chat text-input flag shared with ChatUiHelper.
	m_textInputActive = false;
}

// ----------------------------------------------------------------------

void LobbyMainWindow::onAlertDismissed(std::shared_ptr<Alert> const & alert)
{
	// A null alert, or one other than this window's own, is ignored.
	if (!alert || alert != m_alert)
		return;
	// The alert was checked: no other is looked for in this window.
	m_alert.reset();
	// With the page reset, handleEvent and draw pass a null alert page.
	m_alertPage.reset();
}

void LobbyMainWindow::onGameJoinResponse(GameJoinResponseMessage const & message)
{
	if (isTransitioning())
		return;
	// Result 0 leads to the game window. Any other result is looked up in NotifyTable, and its
	// notice is shown with a new host window (origin 0) as the window that follows it.
	if (message.getResult() == 0)
	{
		transition(new LobbyGameWindow(m_staticData, m_session));
		return;
	}
	Window const * const host = new LobbyHostWindow(m_staticData, m_session, CrcString(), 0);
	transition(new NotifyWindow(NotifyTable::getEntry(message.getResult()).name, host, NotifyWindow::substitutionsOf(message.getParameters())));
}

void LobbyMainWindow::onGlobalMetricsResponse(uint32 const playerCount, uint32 const gameCount)
{
	// The counts are stored for the window's labels to read.
	m_playerCount = static_cast<int32>(playerCount);
	m_gameCount = static_cast<int32>(gameCount);
}

void LobbyMainWindow::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// The scene's focus follows the new player object.
	m_scene->setFocusObject(player);
}
