/*
 * Keeps the window layer's process-wide state in one GameWindowState singleton and connects it to
 * the rest of the client. install fills in defaults, registers a debug flag and a UI state
 * listener, subscribes the Answers object on the UI and notification contexts, creates the two
 * music tracks and installs the session and connection adapters. remove undoes most of this and
 * resets the state, and initialize, run through the initialize chain, loads preferences. The
 * GameWindow base gives full-screen windows their input rule, a close-on-transition handshake with
 * the window manager and frame clearing, and its static accessors read and write the shared state.
 */
#include "shared/window/GameWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/network/GameConnectionServices.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/GameWindowState.h"

#include "shared/audio/Audio.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector2d.h"
#include "shared/window/WindowEvent.h"

namespace GameWindowNamespace
{
	// Config section for the window system's keys and the name the debug flag is registered under.
	char const * const cms_section = "ClientProject/GameWindow";
	// Admins get this chat length in place of the shared game config's.
	int32 const cms_adminMaximumChatLength = 1000;

	// The session model's view of the window system.
	class SessionAccount : public GameWindowAccount::Implementation
	{
	public:
		// Each call forwards to GameWindow's statics, so the session model reads and writes the
		// shared state through this adapter.
		void setAdminAccount(bool const admin) override { GameWindow::setAdmin(admin); }
		std::string getAccountName() override { return GameWindow::getAccountName(); }
		std::string getLastClusterPreference() override { return GameWindow::getLastCluster(); }
		void setSavedCharacterCount(std::string const & accountName, std::string const & cluster, int32 const count) override
		{
			GameWindow::setClusterCharacterCount(accountName, cluster, count);
		}
	};

	// The connections' view of the window system.
	class ConnectionServices : public GameConnectionServices::Implementation
	{
	public:
		// Forwards the install id and the force-patch query to the window statics.
		void setClientInstallId(uint32 const installId) override { GameWindow::setInstallId(static_cast<int32>(installId)); }
		bool takeForcePatch() override { return AccountWindow::takeForcePatch(); }
	};

	// What the window system answers on the user interface's and the notifications' contexts.
	class Answers
	{
	public:
		bool isAdmin() { return GameWindow::isAdmin(); }
		bool isKeyboardVisible() { return ClientBridge::isTextInputActive(); }
		bool isTouchpadOpen() { return GameWindow::isTouchpadOpen(); }
		bool isTrialAccount() { return GameWindow::isTrialAccount(); }

		// A key that was never set reads as false.
		void getPreference(std::string const & key, bool & value)
		{
			GameWindowState::Booleans const & booleans = GameWindowState::get().booleans;
			auto const found = booleans.find(CrcString(key));
			value = found != booleans.end() && found->second;
		}

		// operator[] inserts false for a new key. Saving happens only on a change from false to
		// true, so repeated sets do not rewrite the preferences.
		void setPreference(std::string const & key)
		{
			bool & value = GameWindowState::get().booleans[CrcString(key)];
			if (value)
				return;
			value = true;
			GameWindow::savePreferences();
		}

		// Clearing erases the entry, which then reads false. Nothing is saved when it was absent
		// or already false.
		void clearPreference(std::string const & key)
		{
			GameWindowState::Booleans & booleans = GameWindowState::get().booleans;
			auto const found = booleans.find(CrcString(key));
			if (found == booleans.end() || !found->second)
				return;
			booleans.erase(found);
			GameWindow::savePreferences();
		}

		// Toggling goes through set or clear, so each toggle saves exactly once.
		void togglePreference(std::string const & key)
		{
			bool value = false;
			getPreference(key, value);
			if (value)
				clearPreference(key);
			else
				setPreference(key);
		}

		void onUiStateChanged(CrcString const & name, int32 const index)
		{
			// State indices 1 to 4 map back to account types 0 to 3, the reverse of
			// setAccountType's plus one. For example, index 3 gives type 2, and index 0 leaves the
			// type alone.
			if (name == CrcString("account_type") && index >= 1 && index <= 4)
				GameWindowState::get().accountType = index - 1;
			// Names that are not saved (beginning with "-", or past the registry's cap) write nothing.
			if (!UiStateRegistry::isSaved(name))
				return;
			GameWindowState & state = GameWindowState::get();
			// While a hold is active, the save is only marked pending.
			if (state.uiStateSaveHolds > 0)
				state.uiStateSavePending = true;
			else
				GameWindow::savePreferences();
		}
	};

	// These are file-level objects, so the addresses given to the event system and installers stay
	// valid between install and remove.
	SessionAccount ms_sessionAccount;
	Answers ms_answers;
	// The notifications' context as it was at install, so that remove finds its subscription.
	std::shared_ptr<LocalEventContext> ms_notificationContext;

	// install and remove build the listener the same way, so removeListener can match the one that
	// was added.
	UiStateRegistry::Listener makeListener()
	{
		return UiStateRegistry::Listener::make<Answers, &Answers::onUiStateChanged>(&ms_answers);
	}

	// Resets all preference maps to the built-in defaults. The camera lock comes from config, high
	// quality is off on low-end devices, and texts start empty.
	void applyPreferenceDefaults()
	{
		GameWindowState & state = GameWindowState::get();
		state.booleans = {
			{CrcString("autoAttackEnabled"), true},
			{CrcString("cameraDisableEffects"), false},
			{CrcString("cameraLocked"), ConfigFile::getKeyBool(cms_section, "lockedCameraDefault", false)},
			{CrcString("chaseCameraEnabled"), false},
			{CrcString("displayInGuildIcon"), true},
			{CrcString("displayPlayerDescription"), true},
			{CrcString("filterChat"), true},
			{CrcString("highQuality"), !ClientBridge::isLowEndDevice()},
			{CrcString("minimapEnabled"), false},
			{CrcString("musicEnabled"), true},
			{CrcString("notificationSoundsEnabled"), true},
			{CrcString("orientationLocked"), false},
			{CrcString("questGuideArrowEnabled"), true},
			{CrcString("rememberPassword"), false},
			{CrcString("soundEnabled"), true},
			{CrcString("tapToMoveEnabled"), true},
			{CrcString("targetLineEnabled"), true},
			{CrcString("virtualJoystickEnabled"), true}};
		state.floats = {
			{CrcString("minimapOpacity"), 0.5f},
			{CrcString("minimapZoom"), 0.5f},
			{CrcString("virtualJoystickScale"), 0.5f}};
		state.integers = {
			{CrcString("frameSleepTime"), 0},
			{CrcString("sessionCount"), 0},
			{CrcString("mostRecentFeaturedOfferDisplayDay"), 0},
			{CrcString("mostRecentFeaturedOfferDisplaySession"), 0}};
		state.texts.clear();
	}
}

using namespace GameWindowNamespace;

// A function-local static created on first use. remove resets it by assignment and never destroys
// it.
GameWindowState & GameWindowState::get()
{
	static GameWindowState s_state;
	return s_state;
}

void GameWindowState::enableTrack(std::shared_ptr<Audio::Track> const & track, bool const enabled)
{
	// A null track is ignored, which is the case before install and after remove.
	if (!track)
		return;
	if (enabled)
		track->enable();
	else
		track->disable();
}

char const * const GameWindow::cms_preferencesFileName = "preferences.xml";

// ======================================================================

void GameWindow::install()
{
	GameWindowState & state = GameWindowState::get();
	// A second install is fatal until remove resets the installed flag.
	FATAL(state.installed, ("GameWindow::install: already installed"));
	// initialize and remove run through the chains, so preferences load when the initialize chain
	// runs.
	InitializeChain::add(initialize, "GameWindow");
	ExitChain::add(remove, "GameWindow");
	state.installed = true;

	// Defaults until preferences load: an own account named "unknown", the game id and client
	// version from config, and the configured auth server.
	state.accountType = AT_own;
	state.accountName = "unknown";
	state.gameId = UniqueId(std::string(ConfigFile::getKeyString("Network", "gameId", "")));
	state.clientVersion = ConfigFile::getKeyInt("Client", "version", 0);
	state.authServerAddress = getConfiguredAuthServerAddress();
	state.authServerPort = getConfiguredAuthServerPort();
	state.quickChatTexts = {"Hello!", "Yay!", "Help!", "Heading to the store..."};
	state.quickAccountNames = {"", "", "", ""};
	applyPreferenceDefaults();
	// The flag is registered on the state's touchpadOpen member, and remove unregisters that same
	// member before it resets the state.
	DebugFlags::registerFlag(state.touchpadOpen, cms_section, "touchpadOpen");
	UiStateRegistry::addListener(makeListener());

	LocalEventContext & ui = UiParameterTable::getLocalEventContext();
	UiParameterInterface::Events::handlePreferenceGet().subscribe(ui, &ms_answers, &Answers::getPreference);
	UiParameterInterface::Events::handlePreferenceSet().subscribe(ui, &ms_answers, &Answers::setPreference);
	UiParameterInterface::Events::handlePreferenceClear().subscribe(ui, &ms_answers, &Answers::clearPreference);
	UiParameterInterface::Events::handlePreferenceToggle().subscribe(ui, &ms_answers, &Answers::togglePreference);
	IsAdminQuery::get().subscribe(ui, &ms_answers, &Answers::isAdmin);
	UiParameterInterface::Events::isKeyboardVisible().subscribe(ui, &ms_answers, &Answers::isKeyboardVisible);
	UiParameterInterface::Events::isTouchpadOpen().subscribe(ui, &ms_answers, &Answers::isTouchpadOpen);
	ms_notificationContext = GameNotificationManager::getLocalEventContext();
	if (ms_notificationContext)
		GameNotificationManager::getIsTrialAccountQuery().subscribe(*ms_notificationContext, &ms_answers, &Answers::isTrialAccount);

	state.primaryTrack = std::make_shared<Audio::Track>();
	state.secondaryTrack = std::make_shared<Audio::Track>();

	GameWindowAccount::install(&ms_sessionAccount);
	GameConnectionServices::install(new ConnectionServices);
}

void GameWindow::remove()
{
	GameWindowState & state = GameWindowState::get();
	state.primaryTrack.reset();
	state.secondaryTrack.reset();
	if (DebugFlags::isInstalled())
		DebugFlags::unregisterFlag(state.touchpadOpen);
	UiStateRegistry::removeListener(makeListener());

	LocalEventContext & ui = UiParameterTable::getLocalEventContext();
	UiParameterInterface::Events::handlePreferenceGet().unsubscribe(ui, &ms_answers, &Answers::getPreference);
	UiParameterInterface::Events::handlePreferenceSet().unsubscribe(ui, &ms_answers, &Answers::setPreference);
	UiParameterInterface::Events::handlePreferenceClear().unsubscribe(ui, &ms_answers, &Answers::clearPreference);
	UiParameterInterface::Events::handlePreferenceToggle().unsubscribe(ui, &ms_answers, &Answers::togglePreference);
	IsAdminQuery::get().unsubscribe(ui, &ms_answers, &Answers::isAdmin);
	UiParameterInterface::Events::isKeyboardVisible().unsubscribe(ui, &ms_answers, &Answers::isKeyboardVisible);
	UiParameterInterface::Events::isTouchpadOpen().unsubscribe(ui, &ms_answers, &Answers::isTouchpadOpen);
	if (ms_notificationContext)
		GameNotificationManager::getIsTrialAccountQuery().unsubscribe(*ms_notificationContext, &ms_answers, &Answers::isTrialAccount);
	ms_notificationContext.reset();

	GameWindowAccount::install(nullptr);
	// The master volume follows the sound switch, which goes with the window system.
	Audio::setVolume(1.0f);
	// Assigning a fresh state also clears installed, so install can run again.
	state = GameWindowState();
}

void GameWindow::initialize()
{
	// Loading ends by re-applying the device identifier.
	loadPreferences();
}

// ======================================================================

GameWindow::GameWindow(std::string const & name, int const layer) :
	Window(name, layer),
	m_closing(false),
	m_transitioning(false)
{
}

GameWindow::~GameWindow() = default;

// Reset-input passes to the windows beneath. An update passes until a transition, after which the
// window asks to be consumed and deleted.
int GameWindow::handleEvent(WindowEvent & event)
{
	switch (event.kind)
	{
	case WindowEvent::K_resetInput:
		return A_pass;
	case WindowEvent::K_update:
		return m_closing ? (A_consumed | A_delete) : A_pass;
	default:
		// Nothing beneath a full-screen window sees input, whatever its page did with it.
		return A_consumed;
	}
}

std::string GameWindow::getReturnWindowName() const
{
	return std::string();
}

std::shared_ptr<UiPage> const & GameWindow::getPage() const
{
	// Windows without a page get a reference to a static empty pointer, so the reference stays
	// valid.
	static std::shared_ptr<UiPage> const none;
	return none;
}

void GameWindow::transition(Window const *)
{
	// Only marks the window as closing, and the new window is not used here. A second transition
	// is fatal, which is why callers check isTransitioning first. Deletion follows on the next
	// update.
	FATAL(m_transitioning, ("already transitioning, source window: %s", getName()));
	m_closing = true;
	m_transitioning = true;
}

bool GameWindow::isTransitioning() const
{
	return m_transitioning;
}

void GameWindow::clearFrame(RenderInterface & renderInterface)
{
	// Clears the whole viewport to opaque black before a full-screen window draws.
	renderInterface.clearViewport(true, PackedArgb(255, 0, 0, 0), true, 1.0f, true, 0);
}

void GameWindow::drawPage(RenderInterface & renderInterface, UiPage & page, UiRenderer & renderer, UiParameterInterface & parameterInterface)
{
	// Clears the frame, renders the page at the origin with an empty prefix and submits the
	// renderer's commands.
	clearFrame(renderInterface);
	page.render(renderer, parameterInterface, Vector2d(), false, std::string());
	renderer.submitDrawCommand(Vector2d());
}

// ======================================================================

bool GameWindow::isTouchpadOpen()
{
	// The touchpad counts as open when either the debug flag or the platform says so.
	return GameWindowState::get().touchpadOpen || ClientBridge::isTouchpadOpen();
}

UniqueId const & GameWindow::getGameId()
{
	return GameWindowState::get().gameId;
}

int32 GameWindow::getClientVersion()
{
	return GameWindowState::get().clientVersion;
}

bool GameWindow::isAdmin()
{
	return GameWindowState::get().admin;
}

void GameWindow::setAdmin(bool const admin)
{
	GameWindowState::get().admin = admin;
}

bool GameWindow::getSupportDebugOptions()
{
	// Admins always get debug options, and others get them only when config enables them.
	return isAdmin() || ConfigFile::getKeyBool(cms_section, "supportDebugOptions", false);
}

int32 GameWindow::getMaximumChatLength()
{
	return isAdmin() ? cms_adminMaximumChatLength : SharedGameConfig::getMaximumChatLength();
}

int32 GameWindow::getAccountType()
{
	return GameWindowState::get().accountType;
}

void GameWindow::setAccountType(int32 const accountType)
{
	// Sets the type directly, then stores the type plus one as the state index. A type outside own
	// to trial stores index 0, which the listener does not map back.
	GameWindowState::get().accountType = accountType;
	// The listener hears the change, keeps the kind and saves.
	UiStateRegistry::setStateIndex(CrcString("account_type"), accountType >= AT_own && accountType <= AT_trial ? accountType + 1 : 0);
}

bool GameWindow::isTrialAccount()
{
	return getAccountType() == AT_trial;
}

std::string const & GameWindow::getAccountName()
{
	return GameWindowState::get().accountName;
}

void GameWindow::setAccountName(std::string const & accountName)
{
	GameWindowState & state = GameWindowState::get();
	// Setting a name also resets the type to own, without touching the UI state.
	state.accountName = accountName;
	state.accountType = AT_own;
}

std::string GameWindow::getConfiguredAuthServerAddress()
{
	return ConfigFile::getKeyString(cms_section, "authServerAddress", "127.0.0.1");
}

int32 GameWindow::getConfiguredAuthServerPort()
{
	return ConfigFile::getKeyInt(cms_section, "authServerPort", 4050);
}

std::string GameWindow::getAuthServerAddress()
{
	// Values set through the setters take effect only where debug options are supported. Otherwise
	// config is read on each call.
	return getSupportDebugOptions() ? GameWindowState::get().authServerAddress : getConfiguredAuthServerAddress();
}

int32 GameWindow::getAuthServerPort()
{
	return getSupportDebugOptions() ? GameWindowState::get().authServerPort : getConfiguredAuthServerPort();
}

void GameWindow::setAuthServerAddress(std::string const & address)
{
	GameWindowState::get().authServerAddress = address;
}

void GameWindow::setAuthServerPort(int32 const port)
{
	GameWindowState::get().authServerPort = port;
}

std::string GameWindow::getWebServerAddress()
{
	// Falls back to the auth server's address when config gives none.
	return ConfigFile::getKeyString(cms_section, "webServerAddress", getAuthServerAddress().c_str());
}

int32 GameWindow::getWebServerPort()
{
	return ConfigFile::getKeyInt(cms_section, "webServerPort", 80);
}

void GameWindow::setPrimaryTrack(std::shared_ptr<SoundTemplate const> const & soundTemplate)
{
	std::shared_ptr<Audio::Track> const & track = GameWindowState::get().primaryTrack;
	if (track)
		track->setSoundTemplate(soundTemplate);
	// Whether it plays follows the switches, also when they were never set in this run.
	GameWindowState::enableTrack(track, getSoundEnabled() && getMusicEnabled());
}

void GameWindow::setSecondaryTrack(std::shared_ptr<SoundTemplate const> const & soundTemplate)
{
	std::shared_ptr<Audio::Track> const & track = GameWindowState::get().secondaryTrack;
	if (track)
		track->setSoundTemplate(soundTemplate);
	// The secondary track follows only the sound switch, not the music switch.
	GameWindowState::enableTrack(track, getSoundEnabled());
}
