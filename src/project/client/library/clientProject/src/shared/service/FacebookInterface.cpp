/*
 * Forwards the social login to an installed implementation and, when none is installed, fakes it
 * with a local flag. Results reach the game only through onLogin and onLogout, which fire the
 * named events on the bridge's local event context. The fallback path calls them directly, while
 * an implementation returns at once and leaves them to be called back. Each event object is a
 * function-local static built on first use.
 */
#include "shared/service/FacebookInterface.h"

#include "shared/core/ClientBridge.h"

namespace FacebookInterfaceNamespace
{
	FacebookInterface::Implementation * ms_facebookImplementation = nullptr;
	// Only used while nothing is installed.
	bool ms_loggedIn = false;
	// Shared empty string that the getters return by reference and that the fallback login passes
	// as its user id.
	std::string const cms_facebookEmpty;
}

using namespace FacebookInterfaceNamespace;

FacebookInterface::Implementation::~Implementation() = default;

void FacebookInterface::install(Implementation * const implementation)
{
	ms_facebookImplementation = implementation;
	// Clears the fallback flag, so after any install the fallback path starts logged out.
	ms_loggedIn = false;
}

FacebookInterface::Implementation * FacebookInterface::getImplementation()
{
	return ms_facebookImplementation;
}

void FacebookInterface::activateApp()
{
	if (ms_facebookImplementation)
		ms_facebookImplementation->activateApp();
}

void FacebookInterface::login()
{
	if (ms_facebookImplementation)
	{
		ms_facebookImplementation->login();
		return;
	}
	// Set before the event fires, so listeners that ask isLoggedIn already see true.
	ms_loggedIn = true;
	onLogin(cms_facebookEmpty);
}

void FacebookInterface::onLogin(std::string const & userId)
{
	Events::login().fire(ClientBridge::getLocalEventContext(), userId);
}

void FacebookInterface::logout()
{
	if (ms_facebookImplementation)
	{
		ms_facebookImplementation->logout();
		return;
	}
	// Cleared before the event, so listeners see false.
	ms_loggedIn = false;
	onLogout();
}

void FacebookInterface::onLogout()
{
	Events::logout().fire(ClientBridge::getLocalEventContext());
}

bool FacebookInterface::isLoggedIn()
{
	return ms_facebookImplementation ? ms_facebookImplementation->isLoggedIn() : ms_loggedIn;
}

std::string const & FacebookInterface::getAccessToken()
{
	return ms_facebookImplementation ? ms_facebookImplementation->getAccessToken() : cms_facebookEmpty;
}

std::string const & FacebookInterface::getName()
{
	return ms_facebookImplementation ? ms_facebookImplementation->getName() : cms_facebookEmpty;
}

std::string const & FacebookInterface::getEmail()
{
	return ms_facebookImplementation ? ms_facebookImplementation->getEmail() : cms_facebookEmpty;
}

EventType<std::string const &> const & FacebookInterface::Events::login()
{
	// Built on the first call, so the event exists whenever any caller first asks for it, whatever
	// the static initialisation order.
	static EventType<std::string const &> const s_event("FacebookLoginEvent");
	return s_event;
}

EventType<> const & FacebookInterface::Events::logout()
{
	static EventType<> const s_event("FacebookLogoutEvent");
	return s_event;
}

EventType<> const & FacebookInterface::Events::reauth()
{
	static EventType<> const s_event("FacebookReauthEvent");
	return s_event;
}
