#ifndef INCLUDED_GoogleAuthImplementation_H
#define INCLUDED_GoogleAuthImplementation_H

#include "linux/NextFrameQueue.h"
#include "linux/ServiceSettings.h"

#include "shared/service/GoogleAuthInterface.h"

#include <string>
#include <vector>

// The Google sign-in on Linux (GoogleAuthInterface::Implementation).
//
// Implemented: the sign-in's bookkeeping (one sign-in at a time, the token of the last
// successful one, "GoogleAuthLoginEvent" on success) and the authorization request the
// OAuth client is handed (endpoints, client id, scopes, redirect, response type).
// Not available: the OAuth client and its sign-in page. Out of test mode every sign-in
// fails on the next frame; in test mode it succeeds with the configured token or fails with
// the configured description. The token is never logged.
class GoogleAuthImplementation : public GoogleAuthInterface::Implementation
{
public:
	static char const * const cms_authorizationEndpoint;
	static char const * const cms_tokenEndpoint;
	static char const * const cms_notAvailable;

	// What the OAuth client is asked to run.
	struct AuthorizationRequest
	{
		std::string authorizationEndpoint;
		std::string tokenEndpoint;
		std::string clientId;
		std::vector<std::string> scopes;
		std::string redirectUri;
		std::string responseType;
	};

	explicit GoogleAuthImplementation(ServiceSettings::Google const & settings);
	~GoogleAuthImplementation() override;
	GoogleAuthImplementation(GoogleAuthImplementation const &) = delete;
	GoogleAuthImplementation & operator=(GoogleAuthImplementation const &) = delete;

	void login() override;
	std::string const & getAccessToken() override;

	// The OAuth client's completion: a token on success, else the error's description.
	void authorizationCompleted(bool success, std::string const & accessToken, std::string const & error);

	bool isLoginInProgress() const;
	// The sign-in pages presented so far, and the last request.
	int getPresentedSignIns() const;
	AuthorizationRequest const & getLastRequest() const;

private:
	ServiceSettings::Google const m_settings;
	std::string m_accessToken;
	bool m_loginInProgress;
	int m_presentedSignIns;
	AuthorizationRequest m_lastRequest;
	NextFrameQueue m_answers;
};

#endif
