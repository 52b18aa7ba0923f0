/*
 * Runs the social login as a session state machine whose answers arrive through m_answers, a
 * next-frame queue, so delegate calls and profile results come between frames rather than inside
 * login() or logout(). login() either opens a test session at once or posts a failed session
 * change. sessionStateChanged() replaces the session, requests the profile on the open states and
 * shows an alert for an error. requestProfile() posts either the configured test profile or a
 * failure. The name, address and token are kept here so that the getters can return references.
 */
#include "linux/FacebookImplementation.h"

#include "shared/core/ClientBridge.h"

#include "shared/core/ErrorReporter.h"

char const * const FacebookImplementation::cms_notAvailable = "Facebook login is not available on this platform.";

FacebookImplementation::FacebookImplementation(Delegate & delegate, ServiceSettings::Facebook const & settings) :
	m_delegate(delegate),
	m_settings(settings),
	m_session(),
	m_userName(),
	m_emailAddress(),
	m_accessToken(),
	m_becameActiveCount(0),
	m_answers()
{
}

FacebookImplementation::~FacebookImplementation()
{
	if (m_session)
		m_session->state = SS_closed;
}

void FacebookImplementation::activateApp()
{
	if (m_settings.appId.empty())
	{
		REPORT_INFORMATION(("Unable to initiate facebook install tracking (no app id found)."));
		return;
	}
	REPORT_INFORMATION(("Initiating facebook install tracking."));
	REPORT_INFORMATION(("FacebookImplementation: no social network on this platform; the activation is not reported"));
}

void FacebookImplementation::applicationDidBecomeActive()
{
	++m_becameActiveCount;
}

int FacebookImplementation::getBecameActiveCount() const
{
	return m_becameActiveCount;
}

void FacebookImplementation::login()
{
	// A session that is already open skips the login and only asks for the profile again, which
	// ends in another onFacebookLogin.
	if (isLoggedIn())
	{
		requestProfile();
		return;
	}
	// The package opens its session with the read permission "email", showing its login page.
	// The fake has no page to wait for: its session opens at once, and the profile answers
	// on the next frame.
	if (m_settings.testMode)
		sessionStateChanged(SS_open, m_settings.testAccessToken, std::nullopt);
	else
		m_answers.post([this] { sessionStateChanged(SS_closedLoginFailed, std::string(), Error{cms_notAvailable, false}); });
}

bool FacebookImplementation::isLoggedIn()
{
	return m_session && (m_session->state == SS_open || m_session->state == SS_openTokenExtended);
}

std::string const & FacebookImplementation::getAccessToken()
{
	// The last non-empty token is kept while a session exists: a session whose token is empty
	// returns the one copied before, and without a session the result is empty.
	if (!m_session)
		m_accessToken.clear();
	else if (!m_session->accessToken.empty())
		m_accessToken = m_session->accessToken;
	return m_accessToken;
}

std::string const & FacebookImplementation::getName()
{
	return m_userName;
}

std::string const & FacebookImplementation::getEmail()
{
	return m_emailAddress;
}

void FacebookImplementation::logout()
{
	if (m_session)
	{
		m_session->state = SS_closed;
		m_session->accessToken.clear();
		m_session.reset();
	}
	m_userName.clear();
	m_emailAddress.clear();
	m_accessToken.clear();
	// The delegate hears of the logout on the next frame even when no session existed.
	m_answers.post([this] { m_delegate.onFacebookLogout(); });
}

void FacebookImplementation::sessionStateChanged(SessionState const state, std::string const & accessToken, std::optional<Error> const & error)
{
	// Each change replaces the whole session, its token included.
	m_session = Session{state, accessToken};
	if (state == SS_open || state == SS_openTokenExtended || state == SS_createdTokenLoaded)
		requestProfile();
	if (error)
	{
		// accessTurnedOff picks the settings hint; otherwise the package's description is appended
		// to a generic message.
		std::string const message = error->accessTurnedOff
			? "On your device, visit Settings -> Facebook and toggle the slider for your game to \"On\" to re-enable Facebook login."
			: "There was a problem using Facebook: " + error->description;
		ClientBridge::showAlert("Can't Login", message);
		REPORT_INFORMATION(("error: login(): %s", error->description.c_str()));
	}
}

void FacebookImplementation::requestProfile()
{
	if (!m_settings.testMode)
	{
		m_answers.post([this] { profileFailed(cms_notAvailable); });
		return;
	}
	Profile profile;
	profile.id = m_settings.testUserId;
	// An empty configured name or address leaves the optional unset, so profileAnswered keeps any
	// value it stored earlier.
	if (!m_settings.testUserName.empty())
		profile.name = m_settings.testUserName;
	if (!m_settings.testEmail.empty())
		profile.email = m_settings.testEmail;
	m_answers.post([this, profile] { profileAnswered(profile); });
}

void FacebookImplementation::profileAnswered(Profile const & profile)
{
	if (profile.name)
		m_userName = *profile.name;
	if (profile.email)
		m_emailAddress = *profile.email;
	// The phone queued this to the main thread; the answer already arrives between frames.
	m_delegate.onFacebookLogin(profile.id);
}

void FacebookImplementation::profileFailed(std::string const & error)
{
	REPORT_INFORMATION(("error: requestCredentials:  Error during credentials request: %s", error.c_str()));
}
