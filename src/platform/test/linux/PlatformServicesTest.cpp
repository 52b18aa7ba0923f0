/*
 * Checks that PlatformServices installs the Facebook, contacts, Google sign-in, NativeX and
 * Trialpay implementations into their facades in a fixed order, driven by ServiceSettings and
 * Switches. Uninstall or destruction must then empty all five facades. serviceReports filters the
 * captured information lines down to the services' own reports and the install-tracking lines, so
 * their order can be compared. A separate test covers ServiceSettings::parseContacts.
 */
#include "ServiceTestKit.h"

#include "linux/ContactsImplementation.h"
#include "linux/GoogleAuthImplementation.h"
#include "linux/NativeXImplementation.h"
#include "linux/PlatformServices.h"
#include "linux/ServiceSettings.h"
#include "linux/TrialpayImplementation.h"

#include <algorithm>

namespace PlatformServicesTestNamespace
{
	// A delegate that ignores login and logout reports, since these tests look only at
	// installation.
	class NoDelegate : public FacebookImplementation::Delegate
	{
	public:
		void onFacebookLogin(std::string const &) override {}
		void onFacebookLogout() override {}
	};

	class PlatformServicesTest : public ServiceTest
	{
	protected:
		// The services' own reports, in order.
		std::vector<std::string> serviceReports() const
		{
			std::vector<std::string> reports;
			// A line counts when it starts with the PlatformServices prefix or mentions facebook
			// install tracking anywhere.
			for (std::string const & line : m_errors.informations())
				if (line.find("PlatformServices: ") == 0 || line.find("facebook install tracking") != std::string::npos)
					reports.push_back(line);
			return reports;
		}

		static bool everyFacadeIsEmpty()
		{
			return !FacebookInterface::getImplementation() && !ContactsInterface::getImplementation() && !GoogleAuthInterface::getImplementation() && !NativeX::getImplementation() && !TrialpayInterface::getImplementation();
		}

		NoDelegate m_delegate;
	};
}

using namespace PlatformServicesTestNamespace;

TEST_F(PlatformServicesTest, theServicesAreInstalledInOrderWithTheSocialLoginAndItsTrackingWhenEnabled)
{
	ServiceSettings settings;
	settings.facebook.appId = "123";
	PlatformServices services(m_delegate);
	PlatformServices::Switches switches;
	switches.facebookLogin = true;
	switches.facebookInstallTracking = true;
	// The install-tracking line comes right after the social login it belongs to, before the other
	// services.
	services.install(settings, switches);

	EXPECT_EQ(serviceReports(), (std::vector<std::string>{
		"PlatformServices: social-network login installed",
		"Initiating facebook install tracking.",
		"PlatformServices: address book installed",
		"PlatformServices: Google sign-in installed",
		"PlatformServices: ad network installed",
		"PlatformServices: offer wall installed",
	}));
	EXPECT_EQ(FacebookInterface::getImplementation(), services.getFacebook());
	EXPECT_EQ(ContactsInterface::getImplementation(), services.getContacts());
	EXPECT_EQ(GoogleAuthInterface::getImplementation(), services.getGoogleAuth());
	EXPECT_EQ(NativeX::getImplementation(), services.getNativeX());
	EXPECT_EQ(TrialpayInterface::getImplementation(), services.getTrialpay());
	EXPECT_NE(services.getFacebook(), nullptr);

	services.uninstall();
	EXPECT_TRUE(everyFacadeIsEmpty());
	EXPECT_EQ(services.getContacts(), nullptr);
	// A second uninstall, on services that are already empty, must go through without error.
	services.uninstall();
}

TEST_F(PlatformServicesTest, withTheSocialLoginOffItsFacadeGetsNoneAndTrackingFindsNoService)
{
	PlatformServices services(m_delegate);
	PlatformServices::Switches switches;
	switches.facebookInstallTracking = true;
	services.install(ServiceSettings(), switches);
	// Tracking is switched on, yet with no social login installed, no tracking line appears.
	EXPECT_EQ(serviceReports(), (std::vector<std::string>{
		"PlatformServices: social-network login not enabled",
		"PlatformServices: address book installed",
		"PlatformServices: Google sign-in installed",
		"PlatformServices: ad network installed",
		"PlatformServices: offer wall installed",
	}));
	EXPECT_EQ(FacebookInterface::getImplementation(), nullptr);
	EXPECT_NE(ContactsInterface::getImplementation(), nullptr);
}

TEST_F(PlatformServicesTest, destroyingTheServicesLeavesEveryFacadeEmpty)
{
	{
		PlatformServices services(m_delegate);
		PlatformServices::Switches switches;
		switches.facebookLogin = true;
		services.install(ServiceSettings(), switches);
		ASSERT_FALSE(everyFacadeIsEmpty());
	}
	// The destructor leaves every facade empty, and getContacts through the empty facade yields an
	// empty list.
	EXPECT_TRUE(everyFacadeIsEmpty());
	ContactsInterface::Contacts contacts;
	ContactsInterface::getContacts(contacts);
	EXPECT_TRUE(contacts.empty());
}

TEST(ServiceSettingsTest, theTestAddressBookIsReadPersonByPerson)
{
	ScopedThrowingErrorHandler errors;
	// People are split by '|', fields by ';' as first name, last name and addresses, and addresses
	// by ','. The entry broken has no ';', so it is skipped with a warning. Nobody, whose address
	// field is empty, parses with no addresses.
	std::vector<ServiceSettings::Person> const people = ServiceSettings::parseContacts("Anna;Bell;a@x.com,b@x.com|;Only;c@x.com|Nobody;;|broken");
	ASSERT_EQ(people.size(), 3u);
	EXPECT_EQ(people[0].emails, (std::vector<std::string>{"a@x.com", "b@x.com"}));
	EXPECT_EQ(people[1].firstName, "");
	EXPECT_EQ(people[1].lastName, "Only");
	EXPECT_TRUE(people[2].emails.empty());
	EXPECT_EQ(errors.countWarningsContaining("testContacts entry 'broken'"), 1u);
}
