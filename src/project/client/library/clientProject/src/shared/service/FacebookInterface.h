#ifndef INCLUDED_FacebookInterface_H
#define INCLUDED_FacebookInterface_H

#include "shared/event/Event.h"

#include <string>

// The social-network login and install tracking. Implemented on Linux by
// platform/src/linux/FacebookImplementation. Logins and logouts reach the game as
// "FacebookLoginEvent" (the user id) and "FacebookLogoutEvent" on the bridge's local event
// context: the implementation reports them through the application delegate, which calls
// onLogin and onLogout between frames. With nothing installed the game still runs: a login
// succeeds at once with an empty id and is remembered until the logout.
class FacebookInterface
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void activateApp() = 0;
		virtual void login() = 0;
		virtual bool isLoggedIn() = 0;
		virtual std::string const & getAccessToken() = 0;
		virtual std::string const & getName() = 0;
		virtual std::string const & getEmail() = 0;
		virtual void logout() = 0;
	};

	// Not owned; none uninstalls.
	static void install(Implementation * implementation);
	static Implementation * getImplementation();

	// Install tracking; the launch calls it when the configuration enables it.
	static void activateApp();
	static void login();
	static void onLogin(std::string const & userId);
	static void logout();
	static void onLogout();
	static bool isLoggedIn();
	static std::string const & getAccessToken();
	static std::string const & getName();
	static std::string const & getEmail();

	struct Events
	{
		static EventType<std::string const &> const & login();
		static EventType<> const & logout();
		// A login that must be renewed; nothing fires it yet.
		static EventType<> const & reauth();
	};
};

#endif
