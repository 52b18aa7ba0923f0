/*
 * Owns one object per optional service and registers each with its static facade; install and
 * uninstall bracket that registration, and m_installed guards both. The login object is made only
 * when its switch is on, but its facade is installed either way and gets a null pointer when the
 * object was not made. The destructor calls uninstall, so destroying the object after an install
 * also clears the facades. The getters expose the owned objects to code that needs more than the
 * facades.
 */
#include "linux/PlatformServices.h"

#include "linux/ContactsImplementation.h"
#include "linux/GoogleAuthImplementation.h"
#include "linux/NativeXImplementation.h"
#include "linux/TrialpayImplementation.h"

#include "shared/service/ContactsInterface.h"
#include "shared/service/FacebookInterface.h"
#include "shared/service/GoogleAuthInterface.h"
#include "shared/service/NativeX.h"
#include "shared/service/TrialpayInterface.h"

#include "shared/core/ErrorReporter.h"

PlatformServices::PlatformServices(FacebookImplementation::Delegate & delegate) :
	m_delegate(delegate),
	m_installed(false),
	m_facebook(),
	m_contacts(),
	m_googleAuth(),
	m_nativeX(),
	m_trialpay()
{
}

PlatformServices::~PlatformServices()
{
	uninstall();
}

void PlatformServices::install(ServiceSettings const & settings, Switches const & switches)
{
	// The flag guards against a second install without an uninstall in between.
	FATAL(m_installed, ("PlatformServices::install: already installed"));
	m_installed = true;

	if (switches.facebookLogin)
		m_facebook = std::make_unique<FacebookImplementation>(m_delegate, settings.facebook);
	// With the login switch off m_facebook is empty, so the facade is given null rather than
	// keeping an older pointer.
	FacebookInterface::install(m_facebook.get());
	REPORT_INFORMATION(("PlatformServices: social-network login %s", m_facebook ? "installed" : "not enabled"));
	// Install tracking does not depend on the login switch; it goes through the facade's static
	// call whether or not a login object was made.
	if (switches.facebookInstallTracking)
		FacebookInterface::activateApp();

	m_contacts = std::make_unique<ContactsImplementation>(settings.contacts);
	ContactsInterface::install(m_contacts.get());
	REPORT_INFORMATION(("PlatformServices: address book installed"));

	m_googleAuth = std::make_unique<GoogleAuthImplementation>(settings.google);
	GoogleAuthInterface::install(m_googleAuth.get());
	REPORT_INFORMATION(("PlatformServices: Google sign-in installed"));

	m_nativeX = std::make_unique<NativeXImplementation>(settings.nativeX);
	NativeX::install(m_nativeX.get());
	REPORT_INFORMATION(("PlatformServices: ad network installed"));

	m_trialpay = std::make_unique<TrialpayImplementation>(settings.trialpay);
	TrialpayInterface::install(m_trialpay.get());
	REPORT_INFORMATION(("PlatformServices: offer wall installed"));
}

void PlatformServices::uninstall()
{
	// Makes uninstall do nothing before an install and after an earlier uninstall, so the
	// destructor's call does no harm either way.
	if (!m_installed)
		return;
	m_installed = false;

	FacebookInterface::install(nullptr);
	GoogleAuthInterface::install(nullptr);
	NativeX::install(nullptr);
	TrialpayInterface::install(nullptr);
	ContactsInterface::install(nullptr);

	m_facebook.reset();
	m_googleAuth.reset();
	m_nativeX.reset();
	m_trialpay.reset();
	m_contacts.reset();
}

// Each getter hands out a non-owning pointer; the object stays owned here and is freed by
// uninstall or the destructor.
FacebookImplementation * PlatformServices::getFacebook() const
{
	return m_facebook.get();
}

ContactsImplementation * PlatformServices::getContacts() const
{
	return m_contacts.get();
}

GoogleAuthImplementation * PlatformServices::getGoogleAuth() const
{
	return m_googleAuth.get();
}

NativeXImplementation * PlatformServices::getNativeX() const
{
	return m_nativeX.get();
}

TrialpayImplementation * PlatformServices::getTrialpay() const
{
	return m_trialpay.get();
}
