#ifndef INCLUDED_GoogleAuthInterface_H
#define INCLUDED_GoogleAuthInterface_H

#include "shared/event/Event.h"

#include <string>

// The Google sign-in. Implemented on Linux by platform/src/linux/GoogleAuthImplementation.
// A sign-in that brings a token fires "GoogleAuthLoginEvent" on the bridge's local event
// context; the game then reads the token. A failed one fires nothing. With nothing
// installed a login does nothing and the token is empty.
class GoogleAuthInterface
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void login() = 0;
		virtual std::string const & getAccessToken() = 0;
	};

	// Not owned; none uninstalls.
	static void install(Implementation * implementation);
	static Implementation * getImplementation();

	static void login();
	static std::string const & getAccessToken();

	struct Events
	{
		static EventType<> const & login();
	};
};

#endif
