#ifndef INCLUDED_LobbyMainWindow_H
#define INCLUDED_LobbyMainWindow_H

#include "shared/window/GameWindow.h"
#include "shared/window/lobby/LobbyNewsFetch.h"

#include "shared/game/SocialManagerFriendsViews.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/time/Timer.h"

#include <memory>
#include <string>

class Alert;
class GameNotificationUiHelper;
class GameJoinResponseMessage;
class MessageBase;
class Object;
class UiPage;
class UiScene;

// The lobby's main window, where the player arrives after choosing a character: the page
// "ui/lobby/main.uip" (and "ui/lobby/main_foreground.uip" over it when the file exists) over
// the character standing in the lobby scene, the service's player and game counts (asked of
// the zone server now and every 45 s), the web server's blurb and news, and the ways on:
// hosting, joining and quick-joining games, the town, the world map, the leaderboard, the deal
// of the day, the premium character, the character selection, the status screen and prepared
// e-mails. Once a day per character it opens the deal of the day by itself; it shows at most
// one pending alert over its page, and otherwise may ask the ad service for its featured offer.
//
// It waits (the shared waiting page drawn on top and offered input first) while a town entry
// or quick join it sent is pending, while the session awaits its player, while the deal of the
// day is asked for, and, while the deal is switched on (both of its settings' flags), until the
// deal's lobby delay has passed. The zone server's join answer leaves: the game window, or a
// refusal's notice over the host window. Labels of the domain "lobby" are its own; the others
// go to its helpers.
class LobbyMainWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;
	static char const * const cms_foregroundPageName;
	static float const cms_metricsPeriodSeconds;

	// The featured offer's display rule. S sessions, L the session and D the day of the last display, T today: due when
	// S >= first, S - L >= sessions between and T - D' >= days between, where D' is D, or
	// D - 30 when today lies in the next month (a month counted as 30 days).
	static bool isFeaturedOfferDue(int32 sessionCount, int32 lastSession, int32 lastDay, int32 today, int32 firstSession, int32 sessionsBetween, int32 daysBetween);

	LobbyMainWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~LobbyMainWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	// "lobby_main".
	std::string getReturnWindowName() const override;
	std::shared_ptr<UiPage> const & getPage() const override;

	void deactivate() override;
	bool getBoolean(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// For whoever drives the window from outside.
	std::shared_ptr<GameSettings> const & getStaticData() const { return m_staticData; }
	std::shared_ptr<DynamicData> const & getSession() const { return m_session; }
	UiScene & getScene() const { return *m_scene; }
	bool isWaiting() const;
	std::shared_ptr<Alert> const & getAlert() const { return m_alert; }
	std::shared_ptr<UiPage> const & getAlertPage() const { return m_alertPage; }
	bool isFeaturedOfferShown() const { return m_featuredOfferShown; }
	int32 getPurchaseState() const { return m_purchaseState; }
	LobbyNewsFetch const & getNewsFetch() const { return m_newsFetch; }

	// The game-notification helper it hosts, which keeps the notices shown.
	GameNotificationUiHelper const & getGameNotificationUiHelper() const;

private:
	std::shared_ptr<GameNotificationUiHelper> m_gameNotificationUiHelper;

	LobbyMainWindow(LobbyMainWindow const &) = delete;
	LobbyMainWindow & operator=(LobbyMainWindow const &) = delete;

	void subscribe(bool on);
	void updateFrame(float elapsedSeconds);
	// True when the deal of the day opened by itself.
	bool openDailyDeal();
	void checkAlert();
	void checkFeaturedOffer();
	void openDealOfTheDay();
	void sendGlobalMetricsRequest();
	// The player's level, 0 without one.
	int32 getPlayerLevel() const;
	bool isDealOfTheDaySwitchedOn() const;
	void sendQuickJoin(MessageBase const & message);
	std::string const & answer(std::string const & text);

	void onAlertDismissed(std::shared_ptr<Alert> const & alert);
	void onGameJoinResponse(GameJoinResponseMessage const & message);
	void onGlobalMetricsResponse(uint32 playerCount, uint32 gameCount);
	void onPlayerChanged(std::shared_ptr<Object> const & player);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UiPage> const m_page;
	std::shared_ptr<UiPage> const m_foregroundPage;
	bool m_featuredOfferShown;
	std::shared_ptr<Alert> m_alert;
	bool m_alertChecked;
	std::shared_ptr<UiPage> m_alertPage;
	UiRenderer m_renderer;
	int32 m_playerCount;
	int32 m_gameCount;
	Timer m_metricsTimer;
	int32 m_requestPending;
	LobbyNewsFetch m_newsFetch;
	Timer m_dealOfTheDayDelay;
	int32 m_purchaseState;
	std::unique_ptr<UiScene> const m_scene;
	bool m_textInputActive;
	std::unique_ptr<SocialManager::AllFriendsView> const m_friends;
	std::string m_answer;
};

#endif
