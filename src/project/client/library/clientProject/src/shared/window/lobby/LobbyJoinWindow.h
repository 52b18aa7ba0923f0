#ifndef INCLUDED_LobbyJoinWindow_H
#define INCLUDED_LobbyJoinWindow_H

#include "shared/window/GameWindow.h"
#include "shared/window/lobby/LobbyZoneSwitch.h"

#include "shared/network/UserAuthConnection.h"

#include "shared/core/JoinableDungeon.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameJoinResponseMessage;
class NetworkAddress;
class Object;
class UiImage;
class UiPage;
class UiScene;

// The lobby's list of games other players host, "ui/lobby/join.uip" over the join scene. It
// asks the zone server for the games under the player's saved filters (name, campaign, level
// range, type, locked games left out), shows them a page at a time in the chosen order, and
// joins the one the player picks, following the game to another zone server when the server
// says it lives there (the zone switch: connect, log in, ask again). Opened for a game id it
// asks to join that game at once. While a request is pending (every state but idle) the shared
// waiting page lies on top and takes input first. Every answer and failure leads to the next
// window: the game window, a notice over the lobby main window or a fresh join window, or a
// notice over the sign-in window. Labels of the domain "join" are its own.
class LobbyJoinWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	enum State
	{
		S_listRequested = 0,
		S_idle = 1,
		S_joinSent = 2,
		S_connecting = 3,
		S_loginSent = 4
	};

	enum SortOrder
	{
		SO_nameAscending = 0,
		SO_nameDescending = 1,
		SO_levelAscending = 2,
		SO_levelDescending = 3,
		SO_campaignAscending = 4,
		SO_campaignDescending = 5
	};

	// Where the window was opened from: the world, the lobby main window, the map without and
	// with a return name.
	enum Origin
	{
		O_world = 0,
		O_lobby = 1,
		O_map = 2,
		O_mapFromLobby = 3
	};

	// A typed level filter: its digits in order, leading zeros dropped, at most the three digits
	// the entry allows; no digit but zeros gives the empty text.
	static std::string readLevelFilter(std::string const & typed);
	// The display name of the campaign of a game's dungeon; empty for a dungeon or category the
	// tables do not hold.
	static std::string const & getCampaignName(JoinableDungeon const & game);
	// Sorts in place, without keeping the order of equal keys.
	static void sortGames(std::vector<JoinableDungeon> & games, int32 sortOrder);

	LobbyJoinWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 origin, UniqueId const & gameId, std::string const & password, std::string const & extraText);
	~LobbyJoinWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	// "lobby_join".
	std::string getReturnWindowName() const override;
	std::shared_ptr<UiPage> const & getPage() const override;

	void deactivate() override;
	bool getBoolean(CrcString const & label) override;
	float getFloat(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// For whoever drives the window from outside.
	std::shared_ptr<GameSettings> const & getStaticData() const { return m_staticData; }
	std::shared_ptr<DynamicData> const & getSession() const { return m_session; }
	int32 getOrigin() const { return m_origin; }
	UniqueId const & getGameId() const { return m_gameId; }
	std::string const & getPassword() const { return m_password; }
	std::string const & getExtraText() const { return m_extraText; }
	int32 getState() const { return m_state; }
	bool isWaiting() const;
	std::vector<JoinableDungeon> const & getGames() const { return m_games; }
	int32 getPageNumber() const { return m_pageNumber; }
	int32 getSelectedIndex() const { return m_selectedIndex; }
	int32 getSortOrder() const { return m_sortOrder; }
	bool isTextEntryBusy() const { return m_textEntryBusy; }
	size_t getGameIdTextCount() const { return m_gameIdTexts.size(); }
	LobbyZoneSwitch const & getZoneSwitch() const { return m_zoneSwitch; }
	UiScene & getScene() const { return *m_scene; }

private:
	LobbyJoinWindow(LobbyJoinWindow const &) = delete;
	LobbyJoinWindow & operator=(LobbyJoinWindow const &) = delete;

	void subscribe(bool on);
	void updateFrame(float elapsedSeconds);

	// The list and its pages.
	int32 getPageSize() const;
	// The list index of a slot of the shown page, -1 outside the list.
	int32 getSlotIndex(int32 slot) const;
	// The selection a slot's command makes: its list index, -1 outside the list.
	int32 getSlotSelection(int32 slot) const;
	JoinableDungeon const * getSlotGame(int32 slot) const;
	JoinableDungeon const * getSelectedGame() const;
	bool canPageDown() const;
	void requestList();
	void showList();
	void refreshSelectedIcon();
	int getSelectedAccess() const;

	// Joining and leaving.
	void sendJoinRequest();
	void joinSelectedGame();
	void goBack();
	void openPurchase(CrcString const & offerKey);
	void openCampaignPurchase();

	// Text entries.
	void requestText(int32 flags, std::string const & text, std::string const & prompt, int32 maximumLength, void (LobbyJoinWindow::*handler)(std::string const &));
	void onPasswordEntered(std::string const & text);
	void onGameNameEntered(std::string const & text);
	void onMinimumLevelEntered(std::string const & text);
	void onMaximumLevelEntered(std::string const & text);
	void onCampaignEntered(std::string const & text);

	// The session's events.
	void onConnectToZoneService(std::vector<NetworkAddress> const & addresses);
	void onGameJoinResponse(GameJoinResponseMessage const & message);
	void onGameListReceived(std::vector<JoinableDungeon> const & games);
	void onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters);
	void onLoginSuccess(bool enterWorld);
	void onPlayerChanged(std::shared_ptr<Object> const & player);

	std::string const & answer(std::string const & text);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 const m_origin;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	std::string m_password;
	std::string const m_extraText;
	bool m_textEntryBusy;
	std::vector<JoinableDungeon> m_games;
	int32 m_pageNumber;
	int32 m_selectedIndex;
	std::shared_ptr<UiImage const> m_selectedIcon;
	int32 m_state;
	UniqueId m_gameId;
	bool const m_joinedDirectly;
	LobbyZoneSwitch m_zoneSwitch;
	int32 m_sortOrder;
	std::map<UniqueId, std::string> m_gameIdTexts;
	int32 m_purchaseState;
	std::unique_ptr<UiScene> const m_scene;
	std::string m_answer;
};

#endif
