#ifndef INCLUDED_LobbyHostWindow_H
#define INCLUDED_LobbyHostWindow_H

#include "shared/window/GameWindow.h"
#include "shared/window/RewardEffectCompletedEvent.h"
#include "shared/window/lobby/LobbyZoneSwitch.h"

#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/network/UserAuthConnection.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <memory>
#include <string>
#include <vector>

class Cutscene;
class GameJoinResponseMessage;
class Icon;
class ImageMotionWindow;
class MissionProgress;
class NetworkAddress;
class Object;
class PopUpWindow;
class SoundTemplate;
class UiPage;
class UiParameterInterfaceHelper;
class UiScene;

// The lobby's window where the player hosts a game: "ui/lobby/host.uip" over the lobby scene,
// the visible campaigns (dungeon categories) one at a time, their dungeons a page at a time,
// each with its lobby icon or a lock when the player may not enter and no purchase would let
// him. It takes a game password, opens the platinum vendor for access purchases, enters the
// town, and hosts: it asks the zone server first, which either lets the game start where the
// player is or names another zone server, to which the window switches (connect, log in, wait
// for the player object) before it hosts. While a request is pending or the session awaits its
// player the shared waiting page lies on top and takes input first. Labels of the domain
// "host" are its own.
//
// The player's progress shows at once through its pop-ups: a finished mission iteration (its
// gold and experience fly from the last touch to the page's "gold_reward_target" and
// "experience_reward_target"), a level gained, every campaign finished, a mission waiting for
// its long timer. The selected campaign names its page and scene: the scene changes at once,
// the page on the next frame.
class LobbyHostWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;
	static char const * const cms_selectedIconName;
	static char const * const cms_lockedIconName;

	enum ZoneState
	{
		ZS_idle = 0,
		ZS_requestSent = 1,
		ZS_connecting = 2,
		ZS_loginSent = 3,
		ZS_loggedIn = 4
	};

	// Where the window was opened from: the lobby main window, the map without and with a
	// return name.
	enum Origin
	{
		O_lobby = 0,
		O_map = 1,
		O_mapFromLobby = 2
	};

	// A dungeon of the current campaign and the icon the list shows for it.
	struct ListedDungeon
	{
		DungeonTable::Dungeon const * dungeon = nullptr;
		std::shared_ptr<Icon const> icon;
		bool locked = false;
	};

	LobbyHostWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, CrcString const & categoryName, int32 origin);
	~LobbyHostWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	// "lobby_host".
	std::string getReturnWindowName() const override;
	std::shared_ptr<UiPage> const & getPage() const override;

	void deactivate() override;
	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// For whoever drives the window from outside.
	std::shared_ptr<GameSettings> const & getStaticData() const { return m_staticData; }
	std::shared_ptr<DynamicData> const & getSession() const { return m_session; }
	CrcString const & getCategoryName() const { return m_categoryName; }
	int32 getOrigin() const { return m_origin; }
	int32 getZoneState() const { return m_zoneState; }
	bool isWaiting() const;
	bool isServiceAccount() const { return m_serviceAccount; }
	int32 getCategoryIndex() const { return m_categoryIndex; }
	std::vector<DungeonCategoryTable::Category> const & getCategories() const { return m_categories; }
	std::vector<ListedDungeon> const & getDungeons() const { return m_dungeons; }
	int32 getListPage() const { return m_listPage; }
	int32 getSelected() const { return m_selected; }
	std::string const & getPassword() const { return m_password; }
	// The name of the dungeon being hosted or bought; empty for none.
	CrcString const & getHostedDungeon() const { return m_hostedDungeon; }
	LobbyZoneSwitch const & getZoneSwitch() const { return m_zoneSwitch; }
	PopUpWindow & getPopUpWindow() const { return *m_popUpWindow; }
	ImageMotionWindow & getImageMotionWindow() const { return *m_imageMotionWindow; }
	// The player whose progress shows; null without one.
	std::shared_ptr<Object> const & getObservedPlayer() const { return m_observedPlayer; }
	// The page shown and the one the selected campaign asked for, shown on the next frame
	// (empty once shown).
	CrcString const & getPageName() const { return m_pageName; }
	CrcString const & getRequestedPage() const { return m_requestedPage; }
	UiScene & getScene() const { return *m_scene; }

private:
	LobbyHostWindow(LobbyHostWindow const &) = delete;
	LobbyHostWindow & operator=(LobbyHostWindow const &) = delete;

	void subscribe(bool on);
	void updateFrame(float elapsedSeconds);
	void showRequestedPage();
	void checkConnection();

	// The list.
	DungeonCategoryTable::Category const * getCategory() const;
	void buildDungeonList();
	int32 getDungeonsPerPage() const;
	// The list entry at a position of the shown page, null outside the list.
	ListedDungeon const * getListed(int32 position) const;
	ListedDungeon const * getSelectedListed() const;
	bool canPageDown() const;
	int getSelectedAccess() const;

	// Hosting.
	void create(bool singleAccess);
	void host();
	void goBack();
	void openDungeonPurchase(CrcString const & offerKey);

	// Text entries.
	void onPasswordEntered(std::string const & text);
	void openFriendTextEntry(std::string const & commandText, std::string const & extraText);
	void onFriendTextEntered(std::string const & text);
	void joinFriendGame(UniqueId const & gameId, std::string const & password);

	// The session's events.
	void onConnectToZoneService(std::vector<NetworkAddress> const & addresses);
	void onGameJoinResponse(GameJoinResponseMessage const & message);
	void onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters);
	void onLoginSuccess(bool enterWorld);
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onCampaignShown(CrcString const & pageName, CrcString const & sceneName);

	std::string const & answer(std::string const & text);

	// The player's progress: pop-ups and flying rewards.
	void observePlayer(std::shared_ptr<Object> const & player);
	void stopObservingPlayer();
	void onDungeonCategoryProgress(CrcString const & category, int32 progress);
	void onMissionIterationCompleted(std::shared_ptr<MissionProgress> const & progress, bool fromReadyState);
	void onMissionWaitingForLongTimer();
	void onPlayerAdvancedLevel();
	void onCutsceneUiControlTriggered(std::shared_ptr<Cutscene const> const & cutscene);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	CrcString const m_categoryName;
	int32 const m_origin;
	std::shared_ptr<PopUpWindow> const m_popUpWindow;
	std::shared_ptr<ImageMotionWindow> const m_imageMotionWindow;
	std::shared_ptr<Object> m_player;
	std::shared_ptr<UiPage> m_page;
	CrcString m_pageName;
	CrcString m_requestedPage;
	UiRenderer m_renderer;
	std::shared_ptr<Icon const> const m_selectedIcon;
	std::shared_ptr<Icon const> const m_lockedIcon;
	bool const m_serviceAccount;
	std::vector<DungeonCategoryTable::Category> m_categories;
	int32 m_categoryIndex;
	std::shared_ptr<Icon const> m_categoryIcon;
	std::string m_password;
	bool m_requireMinimumLevel;
	int32 m_selected;
	bool m_textInputActive;
	std::string m_friendCommandText;
	std::string m_friendExtraText;
	std::vector<ListedDungeon> m_dungeons;
	int32 m_listPage;
	int32 m_zoneState;
	LobbyZoneSwitch m_zoneSwitch;
	CrcString m_hostedDungeon;
	int32 m_purchaseState;
	std::shared_ptr<UiScene> const m_scene;
	std::shared_ptr<SocialManager::FriendsView> const m_friendsView;
	// The friend list's subject: none in the lobby.
	std::shared_ptr<Object> const m_friendSubject;
	std::string m_answer;
	// The helpers the pop-ups share with the page.
	std::shared_ptr<UiParameterInterfaceHelper> m_gameFlowUiHelper;
	std::shared_ptr<UiParameterInterfaceHelper> m_tutorialUiHelper;
	std::shared_ptr<UiParameterInterfaceHelper> m_activeCharacterUiHelper;
	HudWindowNamespace::IterationRewardFlights m_rewardFlights;
	int32 m_lastTouchX;
	int32 m_lastTouchY;
	std::shared_ptr<Object> m_observedPlayer;
};

#endif
