#ifndef INCLUDED_PlatformServices_H
#define INCLUDED_PlatformServices_H

#include "linux/FacebookImplementation.h"
#include "linux/ServiceSettings.h"

#include <memory>

class ContactsImplementation;
class GoogleAuthImplementation;
class NativeXImplementation;
class TrialpayImplementation;

// The optional platform services the launch makes and installs into the game's facades,
// in this order: the social-network login (only when the game's configuration enables it,
// then its install tracking when that is enabled), the address book, the Google sign-in,
// the ad network and the offer wall. Termination gives every facade none, the address book
// included, before the services are deleted, so no facade is left pointing at a deleted
// service.
class PlatformServices
{
public:
	// The game configuration's switches the launch reads.
	struct Switches
	{
		bool facebookLogin = false;
		bool facebookInstallTracking = false;
	};

	explicit PlatformServices(FacebookImplementation::Delegate & delegate);
	~PlatformServices();
	PlatformServices(PlatformServices const &) = delete;
	PlatformServices & operator=(PlatformServices const &) = delete;

	void install(ServiceSettings const & settings, Switches const & switches);
	// Every facade none, then every service deleted; nothing when none is installed.
	void uninstall();

	// The services made; null before the install, after the uninstall, and for the social
	// network when it is not enabled.
	FacebookImplementation * getFacebook() const;
	ContactsImplementation * getContacts() const;
	GoogleAuthImplementation * getGoogleAuth() const;
	NativeXImplementation * getNativeX() const;
	TrialpayImplementation * getTrialpay() const;

private:
	FacebookImplementation::Delegate & m_delegate;
	bool m_installed;
	std::unique_ptr<FacebookImplementation> m_facebook;
	std::unique_ptr<ContactsImplementation> m_contacts;
	std::unique_ptr<GoogleAuthImplementation> m_googleAuth;
	std::unique_ptr<NativeXImplementation> m_nativeX;
	std::unique_ptr<TrialpayImplementation> m_trialpay;
};

#endif
