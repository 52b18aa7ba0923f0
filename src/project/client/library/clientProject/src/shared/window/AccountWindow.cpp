/*
 * Runs the sign-in screen as a step machine driven by update(). The steps resolve the web host,
 * fetch status.txt, reuse that address or resolve the login host, connect, then exchange the
 * version and device report until onLoginStatus answers. The UI page reads state through
 * getBoolean and getString and sends commands through processUiEvent. Those commands start text
 * input or an external login, or hand over to the connecting, create or recover windows.
 * Text-input callbacks and connection events write into GameWindow's shared account settings and
 * into m_step and m_status. Failures fall into step 7, whose retry timer restarts the whole check
 * from the web host.
 */
#include "shared/window/AccountWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/service/FacebookInterface.h"
#include "shared/service/GoogleAuthInterface.h"
#include "shared/window/AccountConnectingWindow.h"
#include "shared/window/AccountCreateWindow.h"
#include "shared/window/AccountRecoverWindow.h"
#include "shared/window/LoginHandshake.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/WebServerRequests.h"

#include "shared/AccountKind.h"
#include "shared/message/CodeVersion.h"

#include "shared/cutscene/CutsceneWindow.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/file/MemoryFile.h"
#include "shared/network/AsyncDnsResolver.h"
#include "shared/network/HttpStream.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace AccountWindowNamespace
{
	// Config section under which install registers the debug flag.
	char const * const cms_accountWindowSection = "ClientProject/AccountWindow";
	// Marker searched for in the fetched status text; finding it stops the check with
	// S_updateRequired instead of going on to the login server.
	char const * const cms_outOfService = "NO LONGER IN SERVICE";
	// A text shorter than this never tells of the end of the service.
	size_t const cms_minimumOutOfServiceLength = 20;
	// Compared with WindowEvent::keyCode; pressing and releasing this key while logins are allowed
	// works as a login shortcut in handleEvent.
	int32 const cms_escapeKeyCode = 27;
	// Values of m_pendingExternalLogin, naming which external login the window waits on; a login
	// event from the other service, or one arriving while the marker is cms_noExternalLogin, is
	// ignored.
	int32 const cms_noExternalLogin = 4;
	int32 const cms_facebookLogin = 1;
	int32 const cms_googleLogin = 2;
	// Length limits passed to ClientBridge::requestTextInput for the name, password and
	// server-address fields.
	int32 const cms_maximumNameLength = 256;
	int32 const cms_maximumPasswordLength = 64;
	int32 const cms_maximumServerAddressLength = 64;

	bool ms_installed = false;
	// Registered as a debug flag; when set, inAppPurchaseEnabled answers false whatever
	// ClientBridge reports.
	bool ms_debugAndroidMarketDisabled = false;
	// Toggled by the forcePatching command; takeForcePatch hands it out once and clears it, and
	// remove clears it as well.
	bool ms_forcePatching = false;
	// Process-wide, so only the first AccountWindow built opens the start-up cutscene.
	bool ms_startupCutscenePlayed = false;

	// Made on first use, after the CRC tables exist.
	struct AccountLabels
	{
		// Flags answered by getBoolean.
		CrcString accountEmailValid{"account|accountEmailValid"};
		CrcString forcePatching{"account|forcePatching"};
		CrcString hasServerStatus{"account|hasServerStatus"};
		CrcString contactingServer{"account|contactingServer"};
		CrcString loginAllowed{"account|loginAllowed"};
		CrcString loginCredentialsValid{"account|loginCredentialsValid"};
		CrcString rememberPassword{"account|rememberPassword"};
		CrcString serverDown{"account|serverDown"};
		CrcString supportDebugOptions{"account|supportDebugOptions"};
		CrcString trial{"account|trial"};
		CrcString updateRequired{"account|updateRequired"};
		CrcString freeDiskLow{"account|freeDiskLow"};
		CrcString inAppPurchaseEnabled{"account|inAppPurchaseEnabled"};
		CrcString facebookLoggedIn{"account|facebookLoggedIn"};

		// Texts answered by getString.
		CrcString serverStatus{"account|serverStatus"};
		CrcString accountName{"account|accountName"};
		CrcString clientDisplayVersion{"account|clientDisplayVersion"};
		CrcString credentialType{"account|credentialType"};
		CrcString facebookName{"account|facebookName"};
		CrcString password{"account|password"};
		CrcString clientVersion{"account|clientVersion"};
		CrcString serverAddress{"account|serverAddress"};

		// Commands handled by processUiEvent; requestCloseApplication and closeApplication both
		// ask the OS to quit.
		CrcString requestCloseApplication{"account|RequestCloseApplication"};
		CrcString create{"account|Create"};
		CrcString facebookLogout{"account|FacebookLogout"};
		CrcString forceCreate{"account|ForceCreate"};
		CrcString forgotPassword{"account|ForgotPassword"};
		CrcString login{"account|Login"};
		CrcString loginWithFacebook{"account|LoginWithFacebook"};
		CrcString loginWithGoogle{"account|LoginWithGoogle"};
		CrcString loginWithTrial{"account|LoginWithTrial"};
		CrcString enterName{"account|EnterName"};
		CrcString enterPassword{"account|EnterPassword"};
		CrcString closeApplication{"account|CloseApplication"};
		CrcString enterServerAddress{"account|EnterServerAddress"};
	};

	AccountLabels const & getAccountLabels()
	{
		// A function-local static is built on the first call only, which is what delays
		// construction until then; every lookup compares labels against these by CrcString
		// equality.
		static AccountLabels const labels;
		return labels;
	}

	// Prefixes followed by one digit; findSlot splits such a label into prefix and slot, e.g.
	// "account|QuickAccount_2" gives slot 2.
	char const * const cms_quickAccountLabel = "account|quickAccount_";
	char const * const cms_customizeQuickAccountCommand = "account|CustomizeQuickAccount_";
	char const * const cms_quickAccountCommand = "account|QuickAccount_";

	// The slot of a label made of the prefix and a decimal number: -1 when the label has
	// another prefix, and -2 when the rest is no slot of the four.
	int32 findSlot(CrcString const & label, char const * const prefix)
	{
		std::string const & text = label.getStdString();
		size_t const length = strlen(prefix);
		// Only the first length characters are compared, so a label shorter than the prefix also
		// differs and gives -1.
		if (text.compare(0, length, prefix) != 0)
			return -1;
		std::string const number = text.substr(length);
		// Exactly one digit from '0' to '3' passes; a tail of "12", "4" or nothing gives -2.
		if (number.size() != 1 || number[0] < '0' || number[0] >= '0' + AccountWindow::cms_quickAccountCount)
			return -2;
		return number[0] - '0';
	}

	std::string const & getAccountPrompt(char const * const key)
	{
		return ClientGameConfig::getPromptText(key);
	}

	std::string makeVersionText()
	{
		char buffer[64];
		// Three numbers joined by dots: the configured client version, the compiled code version
		// and the configured data version, each configured one 0 when missing; e.g. 3, 17 and 5
		// give "3.17.5".
		snprintf(buffer, sizeof(buffer), "%d.%d.%d", ConfigFile::getKeyInt("Client", "version", 0), CodeVersion::getCodeVersion(), ConfigFile::getKeyInt("Client", "dataVersion", 0));
		return buffer;
	}

	std::string makeServerAddressText()
	{
		// Host and port as shown and edited in the serverAddress field; e.g. host h with port 443
		// gives "h:443".
		return GameWindow::getAuthServerAddress() + ":" + std::to_string(GameWindow::getAuthServerPort());
	}

	uint16 toPort(int32 const port)
	{
		// Keeps the low 16 bits; ports stored through onServerAddressEntered already lie in 1 to
		// 65535.
		return static_cast<uint16>(port);
	}
}

using namespace AccountWindowNamespace;

char const * const AccountWindow::cms_pageName = "ui/account.uip";
char const * const AccountWindow::cms_startupCutsceneName = "cutscene/startup.cut";

void AccountWindow::install()
{
	DebugFlags::registerFlag(ms_debugAndroidMarketDisabled, cms_accountWindowSection, "debugAndroidMarketDisabled");
	ExitChain::add(&remove, "AccountWindow");
	ms_installed = true;
}

void AccountWindow::remove()
{
	if (DebugFlags::isInstalled())
		DebugFlags::unregisterFlag(ms_debugAndroidMarketDisabled);
	ms_installed = false;
	ms_forcePatching = false;
}

bool AccountWindow::takeForcePatch()
{
	bool const forcePatching = ms_forcePatching;
	ms_forcePatching = false;
	return forcePatching;
}

// ======================================================================

AccountWindow::AccountWindow(bool const automaticLogin) :
	GameWindow("AccountWindow", 0),
	UiParameterInterface(),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_displayVersion(ConfigFile::getKeyString("Client", "displayVersion", "")),
	m_versionText(makeVersionText()),
	m_eventContext(std::make_shared<LocalEventContext>()),
	m_loginConnection(std::make_shared<UserAuthConnection>(m_eventContext)),
	m_status(S_contactingServer),
	m_step(0),
	m_resolver(),
	m_statusStream(),
	m_textInputPending(false),
	m_maskedPassword(),
	m_serverStatus(),
	m_retryTimer(ClientGameConfig::getAccountWindowShortDelay()),
	m_quickAccountIndex(0),
	m_serverAddressText(makeServerAddressText()),
	m_webAddresses(),
	m_currentWebAddress(),
	m_loginAddresses(),
	m_currentLoginAddress(),
	m_escapeKeyDown(false),
	m_automaticLogin(automaticLogin),
	m_pendingExternalLogin(cms_noExternalLogin),
	m_answer()
{
	// The connection events are subscribed on this window's own event context, the one the
	// connection was built with; the external-login events come through ClientBridge's shared
	// context.
	UserAuthConnection::Events::clientUpdateRequired().subscribe(*m_eventContext, this, &AccountWindow::onClientUpdateRequired);
	UserAuthConnection::Events::clientVersionOk().subscribe(*m_eventContext, this, &AccountWindow::onClientVersionOk);
	UserAuthConnection::Events::loginStatus().subscribe(*m_eventContext, this, &AccountWindow::onLoginStatus);
	LocalEventContext & bridge = ClientBridge::getLocalEventContext();
	FacebookInterface::Events::login().subscribe(bridge, this, &AccountWindow::onFacebookLogin);
	FacebookInterface::Events::logout().subscribe(bridge, this, &AccountWindow::onFacebookLogout);
	FacebookInterface::Events::reauth().subscribe(bridge, this, &AccountWindow::onFacebookReauth);
	GoogleAuthInterface::Events::login().subscribe(bridge, this, &AccountWindow::onGoogleAuthLogin);

	// A remembered password goes through onPasswordEntered so m_maskedPassword is filled;
	// otherwise the stored password is cleared.
	if (GameWindow::getRememberPassword())
		onPasswordEntered(GameWindow::getPassword());
	else
		GameWindow::setPassword(std::string());
	GameWindow::setPrimaryTrack(std::shared_ptr<SoundTemplate const>());
	GameWindow::setSecondaryTrack(std::shared_ptr<SoundTemplate const>());
	ClientBridge::enableIdleTimer();

	// A negative configured minimum counts as 0. With too little free disk the window sits in step
	// 6 with S_freeDiskLow and starts no resolve; update has no case for step 6, so the check
	// never runs in this window.
	if (ClientBridge::getFreeDiskSpace() < static_cast<uint64>(std::max(0, ClientGameConfig::getMinimumFreeDiskSpace())))
	{
		m_status = S_freeDiskLow;
		m_step = 6;
	}
	else
	{
		// Step 0 starts here: update polls this resolver and onResolved takes the web addresses.
		m_resolver = std::make_shared<AsyncDnsResolver>();
		m_resolver->resolve(GameWindow::getWebServerAddress().c_str());
	}

	// Added first, so that the start-up cutscene plays on top of it.
	WindowManager::addWindow(this);
	if (!ms_startupCutscenePlayed)
	{
		// Set before opening and never reset, so later account windows skip the cutscene.
		ms_startupCutscenePlayed = true;
		CutsceneWindow::open(CrcString(cms_startupCutsceneName));
	}
}

AccountWindow::~AccountWindow()
{
	// Mirrors the constructor's subscriptions with the same contexts and handlers.
	UserAuthConnection::Events::clientUpdateRequired().unsubscribe(*m_eventContext, this, &AccountWindow::onClientUpdateRequired);
	UserAuthConnection::Events::clientVersionOk().unsubscribe(*m_eventContext, this, &AccountWindow::onClientVersionOk);
	UserAuthConnection::Events::loginStatus().unsubscribe(*m_eventContext, this, &AccountWindow::onLoginStatus);
	LocalEventContext & bridge = ClientBridge::getLocalEventContext();
	FacebookInterface::Events::login().unsubscribe(bridge, this, &AccountWindow::onFacebookLogin);
	FacebookInterface::Events::logout().unsubscribe(bridge, this, &AccountWindow::onFacebookLogout);
	FacebookInterface::Events::reauth().unsubscribe(bridge, this, &AccountWindow::onFacebookReauth);
	GoogleAuthInterface::Events::login().unsubscribe(bridge, this, &AccountWindow::onGoogleAuthLogin);
	// Qualified call so this class's deactivate runs, cancelling the text-input callbacks that
	// point at this window.
	AccountWindow::deactivate();
	// The login connection is closed whichever step the window was in.
	m_loginConnection->disconnect();
}

// ======================================================================

int AccountWindow::handleEvent(WindowEvent & event)
{
	// While not transitioning, the page sees the event first; a return of 1 ends handling here,
	// and the event does not reach GameWindow.
	if (!isTransitioning() && m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;

	switch (event.kind)
	{
	case WindowEvent::K_update:
		update(event.elapsedSeconds);
		break;
	case WindowEvent::K_keyDown:
		// Records whether the last key pressed while logins were allowed was escape; a press in
		// any other status leaves the flag as it was.
		if (m_status == S_loginAllowed)
			m_escapeKeyDown = event.keyCode == cms_escapeKeyCode;
		break;
	case WindowEvent::K_keyUp:
		// On release after such a press, with no text input open, idle at step 6 and logins
		// allowed: valid credentials open the connecting window, else the player is asked for a
		// valid e-mail name first and then for the password.
		if (event.keyCode == cms_escapeKeyCode && m_escapeKeyDown)
		{
			m_escapeKeyDown = false;
			if (!m_textInputPending && m_step == 6 && m_status == S_loginAllowed)
			{
				if (checkCredentials())
				{
					if (!isTransitioning())
						openConnectingWindow();
				}
				else if (!StringUtilities::isValidEmailAddress(GameWindow::getAccountName()))
					requestName();
				else
					requestPassword();
			}
		}
		break;
	case WindowEvent::K_touchEnded:
		// A touch during step 7 moves the retry timer to its expire time, so the wait does not run
		// its full delay.
		if (m_step == 7)
			m_retryTimer.setElapsedTime(m_retryTimer.getExpireTime());
		break;
	default:
		break;
	}
	// Events the page did not consume also reach GameWindow, including the ones handled above.
	return GameWindow::handleEvent(event);
}

void AccountWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

void AccountWindow::deactivate()
{
	// Cancels each of the four text-input callbacks this window may have requested and clears the
	// pending flag, so processUiEvent accepts commands again.
	UiParameterInterface::deactivate();
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountWindow::onNameEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountWindow::onPasswordEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountWindow::onQuickAccountNameEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountWindow::onServerAddressEntered));
	m_textInputPending = false;
}

// ======================================================================

bool AccountWindow::checkCredentials() const
{
	// Only an own account passes: it needs a valid e-mail name and a non-empty password, so trial
	// and external account types always fail here.
	return GameWindow::getAccountType() == AT_own && StringUtilities::isValidEmailAddress(GameWindow::getAccountName()) && !GameWindow::getPassword().empty();
}

bool AccountWindow::getBoolean(CrcString const & label)
{
	// Labels are tried in turn; one that matches none falls through to UiParameterInterface.
	AccountLabels const & labels = getAccountLabels();
	if (label == labels.accountEmailValid)
		return !GameWindow::getAccountName().empty() && StringUtilities::isValidEmailAddress(GameWindow::getAccountName());
	if (label == labels.forcePatching)
		return ms_forcePatching;
	if (label == labels.hasServerStatus)
		return !m_serverStatus.empty();
	if (label == labels.contactingServer)
		return m_status == S_contactingServer;
	if (label == labels.loginAllowed)
		return m_status == S_loginAllowed;
	if (label == labels.loginCredentialsValid)
		return checkCredentials();
	if (label == labels.rememberPassword)
		return GameWindow::getRememberPassword();
	if (label == labels.serverDown)
		return m_status == S_serverDown;
	if (label == labels.supportDebugOptions)
		return GameWindow::getSupportDebugOptions();
	if (label == labels.trial)
		return GameWindow::isTrialAccount();
	if (label == labels.updateRequired)
		return m_status == S_updateRequired;
	if (label == labels.freeDiskLow)
		return m_status == S_freeDiskLow;
	if (label == labels.inAppPurchaseEnabled)
		return !ms_debugAndroidMarketDisabled && ClientBridge::canMakePayments();
	if (label == labels.facebookLoggedIn)
		return FacebookInterface::isLoggedIn();
	return UiParameterInterface::getBoolean(label);
}

std::string const & AccountWindow::answer(std::string const & text)
{
	// Copying into m_answer lets getString return a reference to a value built on the fly.
	m_answer = text;
	return m_answer;
}

std::string const & AccountWindow::getString(CrcString const & label)
{
	AccountLabels const & labels = getAccountLabels();
	if (label == labels.serverStatus)
		return m_serverStatus;
	if (label == labels.accountName)
		return GameWindow::getAccountName().empty() ? getAccountPrompt("enterEmailText") : answer(GameWindow::getAccountName());
	if (label == labels.clientDisplayVersion)
		return m_displayVersion;
	// The account type is turned into its name through AccountKind.
	if (label == labels.credentialType)
		return answer(AccountKind::getAccountKindName(static_cast<uint32>(GameWindow::getAccountType())));
	if (label == labels.facebookName)
		return answer(FacebookInterface::getImplementation() ? FacebookInterface::getName() : std::string());
	if (label == labels.password)
		return m_maskedPassword.empty() ? getAccountPrompt("enterPasswordText") : m_maskedPassword;
	if (label == labels.clientVersion)
		return m_versionText;
	if (label == labels.serverAddress)
		return m_serverAddressText;
	// Quick-account labels are tried after the fixed ones; e.g. "account|quickAccount_1" answers
	// GameWindow's quick-account name for slot 1.
	int32 const slot = findSlot(label, cms_quickAccountLabel);
	if (slot != -1)
	{
		// A slot outside the four answers as an empty name does.
		std::string const name = slot >= 0 ? GameWindow::getQuickAccountName(slot) : std::string();
		return name.empty() ? getAccountPrompt("enterEmailText") : answer(name);
	}
	return UiParameterInterface::getString(label);
}

void AccountWindow::processUiEvent(CrcString const & label, float const value)
{
	// Every command is ignored while a text input is open, so requests cannot stack.
	if (m_textInputPending)
		return;
	AccountLabels const & labels = getAccountLabels();
	if (label == labels.requestCloseApplication || label == labels.closeApplication)
		Os::requestQuit();
	else if (label == labels.create)
	{
		// Create needs a valid e-mail name first; forceCreate skips that check.
		if (StringUtilities::isValidEmailAddress(GameWindow::getAccountName()))
			openCreateWindow();
	}
	else if (label == labels.facebookLogout)
		FacebookInterface::logout();
	else if (label == labels.forceCreate)
		openCreateWindow();
	else if (label == labels.forcePatching)
		ms_forcePatching = !ms_forcePatching;
	else if (label == labels.forgotPassword)
	{
		// The recover window gets whatever login address the last check reached, a default
		// NetworkAddress when none was taken yet.
		new AccountRecoverWindow(m_currentLoginAddress);
		transition(nullptr);
	}
	else if (label == labels.login)
	{
		// Login sets the type to own before checking, so a stored trial or external type does not
		// block a password login.
		GameWindow::setAccountType(AT_own);
		if (checkCredentials())
			openConnectingWindow();
	}
	else if (label == labels.loginWithFacebook)
	{
		// The marker is set before the call so that onFacebookLogin accepts the answer.
		m_pendingExternalLogin = cms_facebookLogin;
		FacebookInterface::login();
	}
	else if (label == labels.loginWithGoogle)
	{
		m_pendingExternalLogin = cms_googleLogin;
		GoogleAuthInterface::login();
	}
	else if (label == labels.loginWithTrial)
	{
		// Trial login only when LoginHandshake allows trial accounts; otherwise the command does
		// nothing.
		if (LoginHandshake::allowsTrialAccounts())
		{
			GameWindow::setAccountType(AT_trial);
			openConnectingWindow();
		}
	}
	else if (label == labels.enterName)
		requestName();
	else if (label == labels.enterPassword)
		requestPassword();
	else if (label == labels.rememberPassword)
		GameWindow::setRememberPassword(!GameWindow::getRememberPassword());
	else if (label == labels.enterServerAddress)
	{
		// Server-address editing only with debug options; the current host and port are offered as
		// the starting text.
		if (GameWindow::getSupportDebugOptions())
		{
			m_textInputPending = true;
			ClientBridge::requestTextInput(0, m_serverAddressText, getAccountPrompt("enterServerAddressText"), cms_maximumServerAddressLength, false, ClientBridge::TextCallback(this, &AccountWindow::onServerAddressEntered));
		}
	}
	else if (int32 const customizeSlot = findSlot(label, cms_customizeQuickAccountCommand); customizeSlot != -1)
	{
		// A slot outside the four does nothing.
		if (customizeSlot >= 0)
		{
			m_textInputPending = true;
			// The slot is kept for onQuickAccountNameEntered, since the callback only receives the
			// text.
			m_quickAccountIndex = customizeSlot;
			ClientBridge::requestTextInput(ClientBridge::TIF_emailKeyboard, GameWindow::getQuickAccountName(customizeSlot), getAccountPrompt("enterEmailText"), cms_maximumNameLength, false, ClientBridge::TextCallback(this, &AccountWindow::onQuickAccountNameEntered));
		}
	}
	else if (int32 const quickSlot = findSlot(label, cms_quickAccountCommand); quickSlot != -1)
	{
		// Picking a quick account acts as typing its name, so a different name also clears the
		// password.
		if (quickSlot >= 0)
			onNameEntered(GameWindow::getQuickAccountName(quickSlot));
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

void AccountWindow::requestName()
{
	// The flag is set before the request, so commands stay blocked until a callback clears it.
	m_textInputPending = true;
	ClientBridge::requestTextInput(ClientBridge::TIF_emailKeyboard, GameWindow::getAccountName(), getAccountPrompt("enterEmailText"), cms_maximumNameLength, false, ClientBridge::TextCallback(this, &AccountWindow::onNameEntered));
}

void AccountWindow::requestPassword()
{
	m_textInputPending = true;
	ClientBridge::requestTextInput(ClientBridge::TIF_secure, GameWindow::getPassword(), getAccountPrompt("enterPasswordText"), cms_maximumPasswordLength, false, ClientBridge::TextCallback(this, &AccountWindow::onPasswordEntered));
}

void AccountWindow::openConnectingWindow()
{
	// Both current addresses go to the connecting window; they are the ones the last status check
	// reached.
	new AccountConnectingWindow(m_currentLoginAddress, m_currentWebAddress);
	transition(nullptr);
}

void AccountWindow::openCreateWindow()
{
	new AccountCreateWindow(m_currentLoginAddress, m_currentWebAddress, std::string(), std::string(), false);
	transition(nullptr);
}

// ======================================================================

void AccountWindow::onNameEntered(std::string const & text)
{
	// Switching to another name clears the stored and masked password and turns remember-password
	// off, so the old password is not kept for the new name.
	if (text != GameWindow::getAccountName())
	{
		GameWindow::setPassword(std::string());
		onPasswordEntered(GameWindow::getPassword());
		GameWindow::setRememberPassword(false);
	}
	m_textInputPending = false;
	GameWindow::setAccountName(text);
	// Preferences are saved on every name entry, changed or not.
	GameWindow::savePreferences();
}

void AccountWindow::onPasswordEntered(std::string const & text)
{
	m_textInputPending = false;
	// An unchanged password is not stored again; a changed one is saved to preferences only while
	// remember-password is on. The mask is rebuilt either way.
	if (text != GameWindow::getPassword())
	{
		GameWindow::setPassword(text);
		if (GameWindow::getRememberPassword())
			GameWindow::savePreferences();
	}
	m_maskedPassword = LoginHandshake::mask(text);
}

void AccountWindow::onQuickAccountNameEntered(std::string const & text)
{
	m_textInputPending = false;
	// Stored as entered, empty included; an empty slot then shows the prompt in getString.
	GameWindow::setQuickAccountName(m_quickAccountIndex, text);
}

void AccountWindow::onServerAddressEntered(std::string const & text)
{
	m_textInputPending = false;
	std::vector<std::string> pieces;
	// Split on ':'; e.g. "h:7000" gives host "h" and port 7000, and "h" alone keeps the configured
	// port. When the split gives no pieces, the configured host is used as well.
	StringUtilities::split(text, ":", pieces);
	GameWindow::setAuthServerAddress(pieces.empty() ? GameWindow::getConfiguredAuthServerAddress() : pieces[0]);
	int32 port = GameWindow::getConfiguredAuthServerPort();
	if (pieces.size() > 1)
	{
		// A port outside 1 to 65535, or no number at all, keeps the configured one.
		char * end = nullptr;
		long const value = strtol(pieces[1].c_str(), &end, 10);
		// strtol must consume the whole piece: "70x" fails because end stops at the x.
		if (end != pieces[1].c_str() && *end == '\0' && value >= 1 && value <= 65535)
			port = static_cast<int32>(value);
	}
	GameWindow::setAuthServerPort(port);
	// The shown text is rebuilt from what was stored, so a rejected port shows the configured one.
	m_serverAddressText = makeServerAddressText();
}

// ======================================================================

void AccountWindow::update(float const elapsedTime)
{
	// The connection is updated every frame, whatever the step.
	m_loginConnection->update(elapsedTime);
	switch (m_step)
	{
	// Steps 0 and 2 both wait on the resolver; onResolved tells web from login by m_step.
	case 0:
	case 2:
		if (m_resolver && m_resolver->getResult().done)
			onResolved();
		break;
	case 1:
		if (m_statusStream)
		{
			HttpStream::Result const result = m_statusStream->update();
			if (!result.done)
				break;
			m_statusStream.reset();
			// No file means the fetch failed; the next web address is tried, and
			// takeNextWebAddress decides what happens when none are left.
			if (!result.file)
			{
				takeNextWebAddress();
				break;
			}
			m_serverStatus.assign(reinterpret_cast<char const *>(result.file->getData()), static_cast<size_t>(result.file->getLength()));
			// Texts shorter than the minimum skip the search. A match stops the check with
			// S_updateRequired and waits the long delay; any other text, empty included, goes on
			// to the login server.
			if (m_serverStatus.size() >= cms_minimumOutOfServiceLength && m_serverStatus.find(cms_outOfService) != std::string::npos)
			{
				m_status = S_updateRequired;
				m_loginConnection->disconnect();
				retryAfter(ClientGameConfig::getAccountWindowLongDelay());
			}
			else
				goToLoginServer();
		}
		break;
	case 3:
		// Once connected, the client version is sent. If connecting stops without success, the
		// next login address is tried; with none left the server counts as down and the short
		// delay is waited.
		if (m_loginConnection->isConnected())
		{
			LoginHandshake::sendClientVersion(*m_loginConnection);
			m_step = 4;
		}
		else if (!m_loginConnection->isConnecting())
		{
			m_loginConnection->disconnect();
			if (m_loginAddresses.empty())
			{
				m_status = S_serverDown;
				retryAfter(ClientGameConfig::getAccountWindowShortDelay());
			}
			else
				takeNextLoginAddress();
		}
		break;
	case 4:
	case 5:
		// Losing the connection during the version or device exchange counts as server down and is
		// retried after the long delay.
		if (!m_loginConnection->isConnected())
		{
			m_status = S_serverDown;
			retryAfter(ClientGameConfig::getAccountWindowLongDelay());
		}
		break;
	case 7:
		// When the wait ends the check restarts from step 0 with a new web-host resolver; m_status
		// keeps its value until something sets it again.
		if (m_retryTimer.updateAndReset(elapsedTime))
		{
			m_step = 0;
			m_resolver = std::make_shared<AsyncDnsResolver>();
			m_resolver->resolve(GameWindow::getWebServerAddress().c_str());
		}
		break;
	default:
		break;
	}
}

void AccountWindow::onResolved()
{
	AsyncDnsResolver::Result const result = m_resolver->getResult();
	// No address of either family: the resolver is dropped and the short-delay retry starts.
	if (result.ipv4Addresses.empty() && result.ipv6Addresses.empty())
	{
		m_resolver.reset();
		m_retryTimer.setExpireTime(ClientGameConfig::getAccountWindowShortDelay());
		m_step = 7;
		return;
	}
	// Step 0 resolved the web host and step 2 the login host; the matching list is refilled and
	// its current address cleared.
	bool const web = m_step == 0;
	std::vector<NetworkAddress> & addresses = web ? m_webAddresses : m_loginAddresses;
	(web ? m_currentWebAddress : m_currentLoginAddress) = NetworkAddress();
	uint16 const port = toPort(web ? GameWindow::getWebServerPort() : GameWindow::getAuthServerPort());
	// The list comes back shuffled and is used from the back, one address per attempt.
	addresses = WebServerRequests::makeShuffledAddresses(result, port);
	m_resolver.reset();
	if (web)
		takeNextWebAddress();
	else
		takeNextLoginAddress();
}

void AccountWindow::takeNextWebAddress()
{
	// With no web address left, debug options skip the status text and go to the login server;
	// otherwise the short-delay retry starts.
	if (m_webAddresses.empty())
	{
		if (GameWindow::getSupportDebugOptions())
			goToLoginServer();
		else
			retryAfter(ClientGameConfig::getAccountWindowShortDelay());
		return;
	}
	m_currentWebAddress = m_webAddresses.back();
	m_webAddresses.pop_back();
	m_statusStream = std::make_shared<HttpStream>(m_currentWebAddress, GameWindow::getWebServerAddress(), WebServerRequests::makePath("status.txt"));
	m_step = 1;
}

void AccountWindow::goToLoginServer()
{
	// When the web and login host names match and a web address was reached, that address is
	// reused with the login port instead of resolving again; e.g. web host h on port 80 and login
	// host h on port 7000 give one login address, h's resolved address on 7000. With no web
	// address reached the family is F_none, and the login host is resolved instead.
	if (GameWindow::getWebServerAddress() == GameWindow::getAuthServerAddress() && m_currentWebAddress.getFamily() != NetworkAddress::F_none)
	{
		m_step = 3;
		m_loginAddresses.clear();
		uint16 const port = toPort(GameWindow::getAuthServerPort());
		if (m_currentWebAddress.getFamily() == NetworkAddress::F_ipv4)
			m_loginAddresses.emplace_back(m_currentWebAddress.getIpv4(), port);
		else
		{
			std::array<unsigned char, NetworkAddress::cms_addressSize> bytes;
			std::copy(m_currentWebAddress.getAddressBytes(), m_currentWebAddress.getAddressBytes() + NetworkAddress::cms_addressSize, bytes.begin());
			m_loginAddresses.emplace_back(bytes, port);
		}
		takeNextLoginAddress();
		return;
	}
	m_step = 2;
	m_resolver = std::make_shared<AsyncDnsResolver>();
	m_resolver->resolve(GameWindow::getAuthServerAddress().c_str());
}

void AccountWindow::takeNextLoginAddress()
{
	// Unlike step 3's own check, an empty list here retries without changing the status.
	if (m_loginAddresses.empty())
	{
		retryAfter(ClientGameConfig::getAccountWindowShortDelay());
		return;
	}
	m_step = 3;
	m_currentLoginAddress = m_loginAddresses.back();
	m_loginAddresses.pop_back();
	// LoginHandshake starts the connect; step 3 in update watches how it ends.
	LoginHandshake::connect(*m_loginConnection, m_currentLoginAddress);
}

void AccountWindow::retryAfter(float const delay)
{
	// Sets only the expire time; step 7 in update waits on it.
	m_retryTimer.setExpireTime(delay);
	m_step = 7;
}

// ======================================================================

void AccountWindow::onClientUpdateRequired()
{
	// Stops the check with S_updateRequired and retries after the long delay, the same as the
	// out-of-service text.
	m_status = S_updateRequired;
	m_loginConnection->disconnect();
	retryAfter(ClientGameConfig::getAccountWindowLongDelay());
}

void AccountWindow::onClientVersionOk()
{
	// Step 5 is what lets onLoginStatus accept its answer.
	m_step = 5;
	LoginHandshake::sendDeviceInfo(*m_loginConnection);
}

void AccountWindow::onLoginStatus(bool const loginAllowed, int32 const accountKind)
{
	// Only an answer received in step 5 counts; one arriving at any other step is dropped.
	if (m_step != 5)
		return;
	if (!loginAllowed)
	{
		m_status = S_serverDown;
		m_loginConnection->disconnect();
		retryAfter(ClientGameConfig::getAccountWindowLongDelay());
		return;
	}
	// The connection is closed once logins are allowed; the login itself goes through the
	// connecting window later.
	m_loginConnection->disconnect();
	m_status = S_loginAllowed;
	m_step = 6;
	// A stored name of "unknown" is treated as no name.
	if (GameWindow::getAccountName() == "unknown")
		GameWindow::setAccountName(std::string());

	int32 kind = accountKind;
	// With trial accounts allowed, a missing kind becomes trial and automatic login still opens
	// the connecting window; a kind that was already trial turns automatic login off. Without
	// trial accounts, a trial kind becomes none.
	if (LoginHandshake::allowsTrialAccounts())
	{
		if (kind == AT_none)
			kind = AT_trial;
		else if (kind == AT_trial)
			m_automaticLogin = false;
	}
	else if (kind == AT_trial)
		kind = AT_none;
	GameWindow::setAccountType(kind);

	// Automatic login runs at most once per window and not during a transition; the flag is
	// cleared before acting.
	if (!m_automaticLogin || isTransitioning())
		return;
	m_automaticLogin = false;
	m_pendingExternalLogin = cms_noExternalLogin;
	switch (kind)
	{
	case AT_own:
		// An own account logs in automatically only with valid credentials and remember-password
		// on.
		if (checkCredentials() && GameWindow::getRememberPassword())
			openConnectingWindow();
		break;
	case AT_facebook:
		m_pendingExternalLogin = cms_facebookLogin;
		FacebookInterface::login();
		break;
	case AT_google:
		m_pendingExternalLogin = cms_googleLogin;
		GoogleAuthInterface::login();
		break;
	case AT_trial:
		openConnectingWindow();
		break;
	default:
		break;
	}
}

void AccountWindow::onFacebookLogin(std::string const &)
{
	// Accepted only when this window asked for this login and is not already transitioning; the
	// user id is not used.
	if (isTransitioning() || m_pendingExternalLogin != cms_facebookLogin)
		return;
	GameWindow::setAccountType(AT_facebook);
	openConnectingWindow();
}

void AccountWindow::onFacebookLogout()
{
}

void AccountWindow::onFacebookReauth()
{
	if (isTransitioning())
		return;
	// Returns to the account window with the notice key auth_fail_external_token and "Facebook" as
	// %PROVIDER_NAME%.
	LoginHandshake::returnToAccountWindow(*this, CrcString("auth_fail_external_token"), {{"%PROVIDER_NAME%", "Facebook"}});
}

void AccountWindow::onGoogleAuthLogin()
{
	// Same gate as onFacebookLogin, for the Google marker.
	if (isTransitioning() || m_pendingExternalLogin != cms_googleLogin)
		return;
	GameWindow::setAccountType(AT_google);
	openConnectingWindow();
}

// ======================================================================

std::shared_ptr<UiPage> const & AccountWindow::getPage() const
{
	return m_page;
}

int32 AccountWindow::getStatus() const
{
	return m_status;
}

int32 AccountWindow::getStep() const
{
	return m_step;
}

std::string const & AccountWindow::getServerStatus() const
{
	return m_serverStatus;
}

Timer const & AccountWindow::getRetryTimer() const
{
	return m_retryTimer;
}

// A default NetworkAddress until a login address has been taken.
NetworkAddress const & AccountWindow::getCurrentLoginAddress() const
{
	return m_currentLoginAddress;
}

// A default NetworkAddress until a web address is taken, and again after each web resolve.
NetworkAddress const & AccountWindow::getCurrentWebAddress() const
{
	return m_currentWebAddress;
}

bool AccountWindow::isTextInputPending() const
{
	return m_textInputPending;
}
