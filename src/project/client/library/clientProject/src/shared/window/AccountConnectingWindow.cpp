/*
 * Drives one login attempt frame by frame. The window builds a fresh event context, plus a login
 * connection and a session model that share it, subscribes to the connection's events, and starts
 * connecting on its first update. m_step gates each handler, so an event that arrives out of turn
 * is ignored, and a handler advances the step only after sending its message. Each exit either
 * constructs the next window (which registers itself with WindowManager in its constructor) and
 * calls transition, or goes through LoginHandshake::returnToAccountWindow. isTransitioning is
 * checked first, so at most one exit happens.
 */
#include "shared/window/AccountConnectingWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/service/FacebookInterface.h"
#include "shared/service/GoogleAuthInterface.h"
#include "shared/window/AccountCreateWindow.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/LoginHandshake.h"
#include "shared/window/PatchWindow.h"
#include "shared/window/IntroCutsceneWindow.h"

#include "shared/UserCredentialsMessage_0002.h"
#include "shared/UserAuthenticateSuccessMessage_0001.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/random/UniqueId.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace AccountConnectingWindowNamespace
{
	int32 const cms_AccountConnectingReturnKeyCode = 0;

	struct AccountConnectingLabels
	{
		CrcString status{"connecting|status"};
		CrcString cancel{"connecting|Cancel"};
	};

	AccountConnectingLabels const & getAccountConnectingLabels()
	{
		static AccountConnectingLabels const labels;
		return labels;
	}

	// Maps the step to the status label text. Steps 0 and 1 both read Resolving, 2 reads
	// Connecting, 3 reads Authenticating, and anything else, such as 4 once credentials are sent,
	// gives an empty string. Each text is a function-local static, so the returned reference stays
	// valid.
	std::string const & getStatusText(int32 const step)
	{
		static std::string const resolving("Resolving");
		static std::string const connecting("Connecting");
		static std::string const authenticating("Authenticating");
		static std::string const none;
		switch (step)
		{
		case 0:
		case 1:
			return resolving;
		case 2:
			return connecting;
		case 3:
			return authenticating;
		default:
			return none;
		}
	}
}

using namespace AccountConnectingWindowNamespace;

char const * const AccountConnectingWindow::cms_pageName = "ui/accountconnecting.uip";

AccountConnectingWindow::AccountConnectingWindow(NetworkAddress const & loginAddress, NetworkAddress const & webAddress) :
	GameWindow("AccountConnectingWindow", 0),
	UiParameterInterface(),
	m_loginAddress(loginAddress),
	m_webAddress(webAddress),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_eventContext(std::make_shared<LocalEventContext>()),
	m_loginConnection(std::make_shared<UserAuthConnection>(m_eventContext)),
	m_session(std::make_shared<DynamicData>(m_eventContext)),
	m_step(0)
{
	// The new session model starts with the minimap opacity currently held by GameWindow.
	m_session->setMinimapOpacity(GameWindow::getMinimapOpacity());
	UserAuthConnection::Events::clientUpdateRequired().subscribe(*m_eventContext, this, &AccountConnectingWindow::onClientUpdateRequired);
	UserAuthConnection::Events::clientVersionOk().subscribe(*m_eventContext, this, &AccountConnectingWindow::onClientVersionOk);
	UserAuthConnection::Events::codeVersionMismatch().subscribe(*m_eventContext, this, &AccountConnectingWindow::onCodeVersionMismatch);
	UserAuthConnection::Events::fileDataMismatch().subscribe(*m_eventContext, this, &AccountConnectingWindow::onFileDataMismatch);
	UserAuthConnection::Events::loginFailure().subscribe(*m_eventContext, this, &AccountConnectingWindow::onLoginFailure);
	UserAuthConnection::Events::loginStatus().subscribe(*m_eventContext, this, &AccountConnectingWindow::onLoginStatus);
	UserAuthConnection::Events::setAuthAccountState().subscribe(*m_eventContext, this, &AccountConnectingWindow::onSetAuthAccountState);
	ClientBridge::disableIdleTimer();
	WindowManager::addWindow(this);
}

// Unsubscribes the same seven handlers it subscribed. Unlike the create and recover windows it
// does not disconnect the login connection, which may by then have been handed to the patch or
// intro window.
AccountConnectingWindow::~AccountConnectingWindow()
{
	UserAuthConnection::Events::clientUpdateRequired().unsubscribe(*m_eventContext, this, &AccountConnectingWindow::onClientUpdateRequired);
	UserAuthConnection::Events::clientVersionOk().unsubscribe(*m_eventContext, this, &AccountConnectingWindow::onClientVersionOk);
	UserAuthConnection::Events::codeVersionMismatch().unsubscribe(*m_eventContext, this, &AccountConnectingWindow::onCodeVersionMismatch);
	UserAuthConnection::Events::fileDataMismatch().unsubscribe(*m_eventContext, this, &AccountConnectingWindow::onFileDataMismatch);
	UserAuthConnection::Events::loginFailure().unsubscribe(*m_eventContext, this, &AccountConnectingWindow::onLoginFailure);
	UserAuthConnection::Events::loginStatus().unsubscribe(*m_eventContext, this, &AccountConnectingWindow::onLoginStatus);
	UserAuthConnection::Events::setAuthAccountState().unsubscribe(*m_eventContext, this, &AccountConnectingWindow::onSetAuthAccountState);
}

int AccountConnectingWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// The page sees the event first. A result of 1 means the page took the event, and nothing
		// else runs for it, not even the update.
		if (m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
			return A_consumed;
		if (event.kind == WindowEvent::K_update)
			update(event.elapsedSeconds);
		else if (event.kind == WindowEvent::K_keyUp && event.keyCode == cms_AccountConnectingReturnKeyCode && !isTransitioning())
			LoginHandshake::returnToAccountWindow(*this);
	}
	return GameWindow::handleEvent(event);
}

void AccountConnectingWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

// Only the status label is answered here, from m_step; every other label falls through to the base
// interface.
std::string const & AccountConnectingWindow::getString(CrcString const & label)
{
	if (label == getAccountConnectingLabels().status)
		return getStatusText(m_step);
	return UiParameterInterface::getString(label);
}

void AccountConnectingWindow::processUiEvent(CrcString const & label, float const value)
{
	// Cancel is consumed even while a transition is under way; it just does nothing then.
	if (label == getAccountConnectingLabels().cancel)
	{
		if (!isTransitioning())
			LoginHandshake::returnToAccountWindow(*this);
		return;
	}
	UiParameterInterface::processUiEvent(label, value);
}

void AccountConnectingWindow::update(float const elapsedTime)
{
	// The connection is updated before the transition check, so it keeps running while the window
	// is leaving; only the step logic stops.
	m_loginConnection->update(elapsedTime);
	if (isTransitioning())
		return;
	switch (m_step)
	{
	case 0:
	{
		// Step 0 runs once: the step becomes 1 first, so the next frame takes the default branch.
		// The NAT64 prefix derived from the login address goes to both the login connection and
		// the session's zone connection before the login connection is told to connect.
		m_step = 1;
		m_session->setWebServerAddress(m_webAddress);
		std::vector<uint8> const prefix = LoginHandshake::getNat64Prefix(m_loginAddress);
		m_loginConnection->setNat64Prefix(prefix);
		m_session->getZoneConnection()->setNat64Prefix(prefix);
		m_loginConnection->connect(m_loginAddress);
		REPORT_INFORMATION(("Connecting to %s", m_loginAddress.getText().c_str()));
		break;
	}
	default:
		// From step 1 on, every frame hands the connection and the current step to
		// LoginHandshake::advance and passes its result to endOnFailure.
		LoginHandshake::endOnFailure(*this, LoginHandshake::advance(*m_loginConnection, m_step));
		break;
	}
}

// ======================================================================

void AccountConnectingWindow::onClientUpdateRequired()
{
	// A required client update is acted on only while the version check is pending at step 2.
	if (m_step == 2 && !isTransitioning())
		LoginHandshake::returnToAccountWindow(*this);
}

void AccountConnectingWindow::onClientVersionOk()
{
	// Only the version answer at step 2 counts. The device report goes out and the step moves to
	// 3, where onLoginStatus waits.
	if (m_step != 2)
		return;
	LoginHandshake::sendDeviceInfo(*m_loginConnection);
	m_step = 3;
}

void AccountConnectingWindow::onCodeVersionMismatch(int32)
{
	if (!isTransitioning())
		LoginHandshake::returnToAccountWindow(*this);
}

void AccountConnectingWindow::onFileDataMismatch(std::vector<AuthFileRecord> const & files)
{
	if (isTransitioning())
		return;
	// The patch window receives the same event context, login connection and both addresses;
	// transition is given null because the new window has already registered itself.
	new PatchWindow(files, m_eventContext, m_loginConnection, m_loginAddress, m_webAddress);
	transition(nullptr);
}

void AccountConnectingWindow::onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters)
{
	if (isTransitioning())
		return;
	// An unknown account opens the creation form with empty names and its account-not-found flag
	// set. Any other notice returns to the account window with the server's parameters as
	// substitutions.
	if (notice == CrcString("auth_fail_account_not_found"))
	{
		new AccountCreateWindow(m_loginAddress, m_webAddress, std::string(), std::string(), true);
		transition(nullptr);
		return;
	}
	LoginHandshake::returnToAccountWindow(*this, notice, LoginHandshake::toSubstitutions(parameters));
}

void AccountConnectingWindow::onLoginStatus(bool const loginAllowed, int32)
{
	if (m_step != 3)
		return;
	if (!loginAllowed)
	{
		if (!isTransitioning())
			LoginHandshake::returnToAccountWindow(*this);
		return;
	}
	// A new login id is stored in the session before the credentials that carry it are sent.
	UniqueId const loginId = UniqueId::create();
	m_session->setLoginId(loginId);
	int32 const accountType = GameWindow::getAccountType();
	std::string name;
	std::string password;
	std::string token;
	// Credentials depend on the account kind: own accounts send name and password, Facebook sends
	// its e-mail as the name plus its token, Google sends only its token, and trial sends just the
	// id and kind.
	switch (accountType)
	{
	case AT_own:
		name = GameWindow::getAccountName();
		password = GameWindow::getPassword();
		break;
	case AT_facebook:
		name = FacebookInterface::getEmail();
		token = FacebookInterface::getAccessToken();
		break;
	case AT_google:
		token = GoogleAuthInterface::getAccessToken();
		break;
	case AT_trial:
		break;
	default:
		// No credentials for this kind: no answer can come, so the player starts again.
		m_step = 4;
		if (!isTransitioning())
			LoginHandshake::returnToAccountWindow(*this);
		return;
	}
	m_loginConnection->send(UserCredentialsMessage_0002(loginId, accountType, name, password, token, ClientBridge::getLaunchReason()));
	// Step 4 turns any later login status event into a no-op.
	m_step = 4;
}

void AccountConnectingWindow::onSetAuthAccountState(UserAuthenticateSuccessMessage_0001 const & message)
{
	// The account id is fired, counted and stored before the transition check, so these take
	// effect even if the window is already leaving; only opening the intro is skipped then.
	SetAccountIdEvent::get().fire(*m_eventContext, message.getAccountId());
	GameWindow::incrementSessionCount();
	ClientBridge::setAccountId(message.getAccountId());
	m_session->setAuthenticationFlag(message.getFlag());
	if (isTransitioning())
		return;
	new IntroCutsceneWindow(m_session, m_loginConnection, message);
	transition(nullptr);
}

// ======================================================================

std::shared_ptr<UiPage> const & AccountConnectingWindow::getPage() const
{
	return m_page;
}

int32 AccountConnectingWindow::getStep() const
{
	return m_step;
}

std::shared_ptr<UserAuthConnection> const & AccountConnectingWindow::getLoginConnection() const
{
	return m_loginConnection;
}

std::shared_ptr<DynamicData> const & AccountConnectingWindow::getSession() const
{
	return m_session;
}
