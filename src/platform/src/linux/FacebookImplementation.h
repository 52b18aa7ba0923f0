#ifndef INCLUDED_FacebookImplementation_H
#define INCLUDED_FacebookImplementation_H

#include "linux/NextFrameQueue.h"
#include "linux/ServiceSettings.h"

#include "shared/service/FacebookInterface.h"

#include <optional>
#include <string>

// The social-network login on Linux (FacebookInterface::Implementation).
//
// Implemented: the session and its states, the profile request and what its answer keeps
// (name, address), the login and logout reports to the application delegate, the alerts of
// a failed login, install tracking's check for an application id, the notice that the
// application became active (counted).
// Not available: the social network's client package. Out of test mode a login fails on the
// next frame with the "Can't Login" alert and nobody is ever logged in; install tracking is
// only logged. In test mode the login opens a session at once, the profile answers on the
// next frame with the configured id, name and address, and the token is the configured one
// (never logged).
class FacebookImplementation : public FacebookInterface::Implementation
{
public:
	// The application delegate: hears logins and logouts on the main thread, between frames.
	class Delegate
	{
	public:
		virtual ~Delegate() = default;
		virtual void onFacebookLogin(std::string const & userId) = 0;
		virtual void onFacebookLogout() = 0;
	};

	enum SessionState
	{
		SS_created,
		SS_createdTokenLoaded,
		SS_open,
		SS_openTokenExtended,
		SS_closedLoginFailed,
		SS_closed
	};

	// A profile answer; what the answer lacks is not there.
	struct Profile
	{
		std::string id;
		std::optional<std::string> name;
		std::optional<std::string> email;
	};

	// An error of the package: its description, and whether it carries the system's note
	// that the player turned the game's access off in the settings.
	struct Error
	{
		std::string description;
		bool accessTurnedOff = false;
	};

	static char const * const cms_notAvailable;

	FacebookImplementation(Delegate & delegate, ServiceSettings::Facebook const & settings);
	~FacebookImplementation() override;
	FacebookImplementation(FacebookImplementation const &) = delete;
	FacebookImplementation & operator=(FacebookImplementation const &) = delete;

	void activateApp() override;
	void login() override;
	bool isLoggedIn() override;
	std::string const & getAccessToken() override;
	std::string const & getName() override;
	std::string const & getEmail() override;
	void logout() override;

	// The package's active session is told that the application became active, so that it can
	// end a login the player left unfinished in the package's page. The stand-in has no such
	// page: it counts the notices.
	void applicationDidBecomeActive();
	int getBecameActiveCount() const;

	// The package's answers: every change of the session, and the profile request's answer.
	void sessionStateChanged(SessionState state, std::string const & accessToken, std::optional<Error> const & error);
	void profileAnswered(Profile const & profile);
	void profileFailed(std::string const & error);

private:
	struct Session
	{
		SessionState state = SS_created;
		std::string accessToken;
	};

	void requestProfile();

	Delegate & m_delegate;
	ServiceSettings::Facebook const m_settings;
	std::optional<Session> m_session;
	std::string m_userName;
	std::string m_emailAddress;
	std::string m_accessToken;
	int m_becameActiveCount;
	NextFrameQueue m_answers;
};

#endif
