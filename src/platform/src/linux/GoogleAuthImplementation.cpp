/*
 * Keeps one sign-in at a time. login() records the authorization request, counts it and posts its
 * completion to m_answers for the next frame. authorizationCompleted() then ends the sign-in,
 * keeping the token and firing the login event only on success. Out of test mode the posted
 * completion always fails with cms_notAvailable.
 */
#include "linux/GoogleAuthImplementation.h"

#include "shared/core/ClientBridge.h"

#include "shared/core/ErrorReporter.h"

char const * const GoogleAuthImplementation::cms_authorizationEndpoint = "https://accounts.google.com/o/oauth2/v2/auth";
char const * const GoogleAuthImplementation::cms_tokenEndpoint = "https://www.googleapis.com/oauth2/v4/token";
char const * const GoogleAuthImplementation::cms_notAvailable = "Google sign-in is not available on this platform.";

GoogleAuthImplementation::GoogleAuthImplementation(ServiceSettings::Google const & settings) :
	m_settings(settings),
	m_accessToken(),
	m_loginInProgress(false),
	m_presentedSignIns(0),
	m_lastRequest(),
	m_answers()
{
}

GoogleAuthImplementation::~GoogleAuthImplementation() = default;

void GoogleAuthImplementation::login()
{
	// A second login while one is pending is ignored: nothing is recorded, counted or posted.
	if (m_loginInProgress)
		return;
	m_loginInProgress = true;

	AuthorizationRequest request;
	request.authorizationEndpoint = cms_authorizationEndpoint;
	request.tokenEndpoint = cms_tokenEndpoint;
	request.clientId = m_settings.clientId;
	request.scopes = {"openid", "profile", "email"};
	request.redirectUri = m_settings.redirectUri;
	request.responseType = "code";
	// The request is recorded and counted before the test-mode check, so even a sign-in that
	// cannot succeed shows in getLastRequest and getPresentedSignIns.
	m_lastRequest = request;
	++m_presentedSignIns;

	if (!m_settings.testMode)
	{
		m_answers.post([this] { authorizationCompleted(false, std::string(), cms_notAvailable); });
		return;
	}
	if (m_settings.testSucceeds)
		m_answers.post([this] { authorizationCompleted(true, m_settings.testAccessToken, std::string()); });
	else
		m_answers.post([this] { authorizationCompleted(false, std::string(), m_settings.testError); });
}

std::string const & GoogleAuthImplementation::getAccessToken()
{
	return m_accessToken;
}

void GoogleAuthImplementation::authorizationCompleted(bool const success, std::string const & accessToken, std::string const & error)
{
	// The token is a secret: the log says only that it came.
	if (success)
		REPORT_INFORMATION(("Got authorization tokens."));
	else
		REPORT_INFORMATION(("Authorization error: %s", error.c_str()));

	// The token is dropped first, so a failure, or a completion with no sign-in pending, leaves
	// getAccessToken empty.
	m_accessToken.clear();
	if (!m_loginInProgress)
		return;
	m_loginInProgress = false;
	if (success)
	{
		m_accessToken = accessToken;
		GoogleAuthInterface::Events::login().fire(ClientBridge::getLocalEventContext());
	}
}

bool GoogleAuthImplementation::isLoginInProgress() const
{
	return m_loginInProgress;
}

int GoogleAuthImplementation::getPresentedSignIns() const
{
	return m_presentedSignIns;
}

GoogleAuthImplementation::AuthorizationRequest const & GoogleAuthImplementation::getLastRequest() const
{
	return m_lastRequest;
}
