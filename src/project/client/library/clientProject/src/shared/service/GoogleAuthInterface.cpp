/*
 * Forwards the Google sign-in to a single installed implementation. With none installed, login
 * does nothing and getAccessToken returns a shared empty string. The login event is a
 * function-local static, and nothing in this code fires it.
 */
#include "shared/service/GoogleAuthInterface.h"

namespace GoogleAuthInterfaceNamespace
{
	GoogleAuthInterface::Implementation * ms_googleAuthImplementation = nullptr;
	// Returned by reference, so it lives for the whole program.
	std::string const cms_googleAuthEmpty;
}

using namespace GoogleAuthInterfaceNamespace;

GoogleAuthInterface::Implementation::~Implementation() = default;

void GoogleAuthInterface::install(Implementation * const implementation)
{
	ms_googleAuthImplementation = implementation;
}

GoogleAuthInterface::Implementation * GoogleAuthInterface::getImplementation()
{
	return ms_googleAuthImplementation;
}

void GoogleAuthInterface::login()
{
	if (ms_googleAuthImplementation)
		ms_googleAuthImplementation->login();
}

std::string const & GoogleAuthInterface::getAccessToken()
{
	return ms_googleAuthImplementation ? ms_googleAuthImplementation->getAccessToken() : cms_googleAuthEmpty;
}

EventType<> const & GoogleAuthInterface::Events::login()
{
	static EventType<> const s_event("GoogleAuthLoginEvent");
	return s_event;
}
