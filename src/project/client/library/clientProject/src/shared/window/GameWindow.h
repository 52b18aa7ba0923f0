#ifndef INCLUDED_GameWindow_H
#define INCLUDED_GameWindow_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"
#include "shared/window/Window.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class DynamicData;
class GameSettings;
class Mapping;
class RenderInterface;
class SoundTemplate;
class UiPage;
class UiParameterInterface;
class UiRenderer;
struct GoalId;

// The base of every full-screen window of the game, and the client-wide state that outlives
// windows.
//
// The window rule: a window never returns to a caller. It creates its successor, whose
// constructor adds it to the window manager, then calls transition; from then on it reacts
// to nothing (its handlers test isTransitioning) and the update after the transition (the
// very update it was called in, when the subclass answers with this base's answer) deletes
// it. A full-screen window takes every input event, whatever its page did with it, lets the
// update and a reset of input go on to the windows below, and paints the whole frame.
//
// The client-wide state, one per process from install to the ExitChain: the account and
// session identity, the server addresses, the admin flag, the two music tracks, the
// preferences file "preferences.xml" of the Documents directory (the player's settings and
// the saved account data, read once by the InitializeChain and written whole after each
// change that matters) and the device identifier. The file is read and written only in the
// Documents directory, for the owner only; the remembered password is never in it: the
// platform keeps it (ClientBridge's remembered-password store), and only while the player
// asks for it to be remembered.
class GameWindow : public Window
{
public:
	// Account kinds.
	enum AccountType
	{
		AT_own = 0,
		AT_facebook = 1,
		AT_google = 2,
		AT_trial = 3,
		AT_none = 4
	};

	// Join kinds of quickJoin.
	enum JoinKind
	{
		JK_namedDungeon = 0,
		JK_captureTheFlag = 1,
		JK_teamDeathmatch = 2,
		JK_anyGame = 3
	};

	static char const * const cms_preferencesFileName;

	// Puts the initialise step (the preferences, then the device id) on the InitializeChain
	// and the remove step on the ExitChain, both "GameWindow"; sets the defaults, the debug
	// flag "touchpadOpen", the UI-state listener, the queries and preference events, the two
	// tracks; installs the session's and the connections' windows side.
	static void install();

	// ----------------------------------------------------------------------
	// The window.

	GameWindow(std::string const & name, int layer);
	~GameWindow() override;

	// 0 for a reset of input; for the update 3 once closing, else 0; 1 for everything else.
	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override = 0;
	// The window that windows opened from here return to; empty here.
	virtual std::string getReturnWindowName() const;
	// The page the window shows, for whoever drives it from outside; none here.
	virtual std::shared_ptr<UiPage> const & getPage() const;

	// The next window is already in the stack and only named. A second call is fatal.
	void transition(Window const * nextWindow);
	bool isTransitioning() const;

	// The helpers that open a window, then transition. The static data and the session model
	// go on to the new window as given.
	// "lobby_host", "lobby_join", else the main lobby (the empty name too).
	void openLobbyWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & name);
	void openDefaultWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	// True when the action may go on; when the inventory is full, opens the status screen on
	// the inventory under the notice "inventory_full", transitions and answers false.
	bool checkInventoryFull(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindowName);
	void quickJoin(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 joinKind, std::string const & dungeonName);
	// Each step that stops leaves everything as it was.
	void joinDungeon(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindowName, CrcString const & dungeonName);
	// A new sign-in window under the notice (its substitutions as the notice window takes them).
	void leaveForAccountWindow(CrcString const & notice, std::vector<std::pair<std::string, std::string>> const & substitutions = {});
	// "page" or "page:text": the status screen of the player on that page, the fields after the
	// first joined again with ":" as its extra text, returning to the named window. Nothing
	// without a player or a page.
	void openStatusPage(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & text, std::string const & returnWindowName);
	// The e-mail table's entry of the key, its placeholders filled for the selected character
	// and the target, to the platform's mail composer; its success message as a system message
	// of the session; the key "verify_account" also asks the session to verify the account.
	static void sendPreparedEmail(DynamicData & session, CrcString const & key, std::string const & targetName);
	// The presentation record's front-end music on the first track (none for an empty name or
	// no record), the second track silent: the music of the windows before the world.
	static void playFrontEndMusic(GameSettings const * staticData);
	// Serves the session's window requests, one per call: a lost zone connection first (the
	// sign-in window under the notice "disconnect"), then the store, the vendor, and the
	// window command (a status page of the static data's table, else the command table).
	// True when it dealt with something: the caller ends its handling of the event.
	bool handleWindowCommand(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	// ----------------------------------------------------------------------
	// The session and the servers.

	// The debug key "touchpadOpen", else the platform's answer.
	static bool isTouchpadOpen();
	static UniqueId const & getGameId();
	static int32 getClientVersion();
	static bool isAdmin();
	static void setAdmin(bool admin);
	// The admin flag, else the configuration's "supportDebugOptions".
	static bool getSupportDebugOptions();
	// 1000 for an administrator, else the shared game configuration's.
	static int32 getMaximumChatLength();
	static int32 getAccountType();
	// Also sets the UI state "account_type" (kind + 1; removed for AT_none).
	static void setAccountType(int32 accountType);
	static bool isTrialAccount();
	static std::string const & getAccountName();
	// Also makes the account kind AT_own, without touching the UI state.
	static void setAccountName(std::string const & accountName);

	// Read afresh on each call.
	static std::string getConfiguredAuthServerAddress();
	static int32 getConfiguredAuthServerPort();
	// The stored override with debug options, else the configured values.
	static std::string getAuthServerAddress();
	static int32 getAuthServerPort();
	static void setAuthServerAddress(std::string const & address);
	static void setAuthServerPort(int32 port);
	// "webServerAddress" (default: the authentication server address), "webServerPort" (80).
	static std::string getWebServerAddress();
	static int32 getWebServerPort();

	// The first track plays while sound and music are on, the second while sound is on.
	static void setPrimaryTrack(std::shared_ptr<SoundTemplate const> const & soundTemplate);
	static void setSecondaryTrack(std::shared_ptr<SoundTemplate const> const & soundTemplate);

	// ----------------------------------------------------------------------
	// Preferences. Setters marked "saves" write the file; the others only change memory.

	static void savePreferences();
	// From the Documents directory only; a missing or broken file leaves what was read.
	static void loadPreferences();
	// How often the file was written since install.
	static int getPreferencesSaveCount();

	// While it lives, changes of user-interface states write nothing; at its end the file is
	// written once if the named state's index differs from where it began, so that a state
	// pulsed to 1 and back writes nothing.
	class UiStateSaveHold
	{
	public:
		explicit UiStateSaveHold(CrcString const & name);
		~UiStateSaveHold();
		UiStateSaveHold(UiStateSaveHold const &) = delete;
		UiStateSaveHold & operator=(UiStateSaveHold const &) = delete;

	private:
		CrcString const m_name;
		int32 const m_before;
	};

	static bool getPreferenceBool2();                   // "autoAttackEnabled"
	static void setAutoAttackEnabled(bool enabled);     // saves
	static bool getCameraDisableEffects();
	static void setCameraDisableEffects(bool disabled); // saves
	static bool getCameraLockedPreference();
	static void setCameraLocked(bool locked);           // saves
	static bool getChaseCameraEnabled();
	static void setChaseCameraEnabled(bool enabled);
	static bool getDisplayInGuildIcon();
	static void setDisplayInGuildIcon(bool display);    // saves
	static bool getDisplayPlayerDescription();
	static void setDisplayPlayerDescription(bool display); // saves
	static bool getFilterChat();
	static void setFilterChat(bool filter);             // saves
	static bool getFilterIgnoreLocked();
	static void setFilterIgnoreLocked(bool locked);     // saves
	static bool getHighQualityPreference();
	static void setHighQuality(bool highQuality);
	static bool getMinimapEnabled();
	static void setMinimapEnabled(bool enabled);
	static bool getMusicEnabled();
	static void setMusicEnabled(bool enabled);
	static bool getNotificationSoundsEnabled();
	static void setNotificationSoundsEnabled(bool enabled); // saves
	static bool getOrientationLocked();
	static void setOrientationLocked(bool locked);      // saves
	static bool getPixelDoubleEnabled();
	static void setPixelDoubleEnabled(bool enabled);    // saves
	static bool getQuestGuideArrowEnabled();
	static void setQuestGuideArrowEnabled(bool enabled);
	static bool getRememberPassword();
	// Saves; turned off, the platform forgets the password.
	static void setRememberPassword(bool remember);
	static bool getSoundEnabled();
	// Master volume 1 or 0, and the tracks.
	static void setSoundEnabled(bool enabled);
	static bool getPreferenceBool();                    // "tapToMoveEnabled"
	// Turned off, virtual joystick on: the player keeps one way to move.
	static void setTapToMoveEnabled(bool enabled);
	static bool getTargetLineEnabled();
	static void setTargetLineEnabled(bool enabled);     // saves
	static bool getPreferenceBool3();                   // "virtualJoystickEnabled"
	// Turned off, tap to move on.
	static void setVirtualJoystickEnabled(bool enabled);

	static float getMinimapOpacity();
	static void setMinimapOpacity(float opacity);
	static float getMinimapZoom();
	static void setMinimapZoom(float zoom);
	static float getVirtualJoystickScale();
	static void setVirtualJoystickScale(float scale);

	static int32 getFilterGameType();
	static void setFilterGameType(int32 gameType);      // saves
	// Clamped to 0..100; the stored value stays as given.
	static int32 getFrameSleepTime();
	// Saves; the main loop sleeps the clamped milliseconds.
	static void setFrameSleepTime(int32 milliseconds);
	static int32 getSessionCount();
	static void incrementSessionCount();                // saves
	static int32 getFeaturedOfferDisplayDay();
	static int32 getFeaturedOfferDisplaySession();
	// Today's day of the month and the session count; saves.
	static void markFeaturedOfferDisplayed();

	// In memory; the platform keeps it between runs while it is to be remembered.
	static std::string getPassword();
	static void setPassword(std::string const & password);
	static std::string getLastCluster();
	static void setLastCluster(std::string const & cluster);             // saves
	static std::string getLastMapCategory();
	static void setLastMapCategory(std::string const & category);        // saves
	static std::string getFilterMinimumLevel();
	static void setFilterMinimumLevel(std::string const & level);        // saves
	static std::string getFilterMaximumLevel();
	static void setFilterMaximumLevel(std::string const & level);        // saves
	static std::string getFilterGameName();
	static void setFilterGameName(std::string const & name);             // saves
	static std::string getFilterCampaign();
	static void setFilterCampaign(std::string const & campaign);         // saves

	// Outside the list: the empty text, and setting does nothing.
	static std::string getQuickChatText(int32 index);
	static void setQuickChatText(int32 index, std::string const & text);    // saves
	static std::string getQuickAccountName(int32 index);
	static void setQuickAccountName(int32 index, std::string const & name); // saves

	static int32 getClusterCharacterCount(std::string const & accountName, std::string const & cluster);
	static void setClusterCharacterCount(std::string const & accountName, std::string const & cluster, int32 count); // saves
	static void clearClusterCharacterCounts(std::string const & accountName);

	// -1 for a deal never seen.
	static int32 getDealOfTheDaySeenDay(UniqueId const & dealId);
	// Ignored for an invalid id; saves.
	static void setDealOfTheDaySeenDay(UniqueId const & dealId, int32 day);

	// Found, or made empty and kept.
	static std::shared_ptr<Mapping> getAccountMapping(UniqueId const & accountId);
	static std::shared_ptr<Mapping> getCharacterMapping(UniqueId const & characterId);
	static bool hasViewedIntroMovie(UniqueId const & accountId);
	static void setViewedIntroMovie(UniqueId const & accountId);                // saves
	static bool hasSentAdProviderUserIds(UniqueId const & accountId);
	static void setSentAdProviderUserIds(UniqueId const & accountId);           // saves
	// -1 for an account never stored.
	static int32 getRegistrationDisplayDay(UniqueId const & accountId);
	static void setRegistrationDisplayDay(UniqueId const & accountId, int32 day); // saves
	static bool isNotificationDisabled(UniqueId const & accountId, std::string const & notificationName);
	// Flips it, saves and answers the new value.
	static bool toggleNotificationDisabled(UniqueId const & accountId, std::string const & notificationName);
	static void collectDisabledNotifications(UniqueId const & accountId, std::set<CrcString> & names);
	static bool isAlertNotYetActivated(UniqueId const & accountId, std::string const & alertName);
	static void setAlertActivated(UniqueId const & accountId, std::string const & alertName);  // saves
	static bool isGoalAcknowledged(UniqueId const & characterId, GoalId const & goal);
	// Saves only when it was not yet acknowledged.
	static void acknowledgeGoal(UniqueId const & characterId, GoalId const & goal);

	// The news and blurb of the web server; not saved but for the CRC of the news read.
	static void setNews(std::string const & news);
	static std::string const & getNews();
	static bool hasUnreadNews();
	static void markNewsRead();                         // saves
	static void setBlurb(std::string const & blurb);
	static std::string const & getBlurb();

	// ----------------------------------------------------------------------
	// Device identifiers.

	static bool isValidDeviceId(std::string const & deviceId);
	// "iid:%d" once an install id exists, else the stored identifier (empty when none).
	static std::string getDeviceId();
	// An identifier in an unknown form is replaced by a new one of the client's own form.
	static void setDeviceId(std::string const & deviceId);
	static int32 getInstallId();
	// A new id takes the place of the device identifier; saves.
	static void setInstallId(int32 installId);

protected:
	// The common frame of a full-screen window: clear to opaque black, depth 1, stencil 0.
	static void clearFrame(RenderInterface & renderInterface);
	// The clear, then the page rendered into the renderer's draw command and submitted.
	static void drawPage(RenderInterface & renderInterface, UiPage & page, UiRenderer & renderer, UiParameterInterface & parameterInterface);

private:
	static void remove();
	static void initialize();

	bool m_closing;
	bool m_transitioning;
};

#endif
