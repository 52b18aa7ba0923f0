#include "ClientRunTestKit.h"
#include "ServiceTestKit.h"

#include <memory>

namespace ServicesInTheProgramTestNamespace
{
	class ServicesInTheProgramTest : public ClientRunTest
	{
	protected:
		// What the game heard, and which facades had a service, at launch and after the run.
		struct Observed
		{
			std::vector<std::string> events;
			std::vector<bool> installedAtLaunch;
		};

		Observed runWithLogins(std::vector<std::string> const & configuration)
		{
			Observed observed;
			std::unique_ptr<ServiceListener> listener;
			ClientApplication::Hooks hooks;
			hooks.launched = [&] {
				listener = std::make_unique<ServiceListener>();
				observed.installedAtLaunch = installed();
				FacebookInterface::login();
				GoogleAuthInterface::login();
			};
			std::vector<std::string> arguments{"--frames", "3"};
			arguments.insert(arguments.end(), configuration.begin(), configuration.end());
			EXPECT_EQ(run(arguments, hooks), 0);
			if (listener)
				observed.events = listener->log;
			return observed;
		}

		static std::vector<bool> installed()
		{
			return {FacebookInterface::getImplementation() != nullptr, ContactsInterface::getImplementation() != nullptr, GoogleAuthInterface::getImplementation() != nullptr, NativeX::getImplementation() != nullptr, TrialpayInterface::getImplementation() != nullptr};
		}

		bool reportsHold(std::string const & text) const
		{
			return anyReportHolds(m_errors, text);
		}
	};
}

using namespace ServicesInTheProgramTestNamespace;

TEST_F(ServicesInTheProgramTest, theLaunchInstallsEveryServiceTheLoginsReachTheGameAndTerminationEmptiesEveryFacade)
{
	Observed const observed = runWithLogins({
		"[Client/FacebookImplementation]", "testMode=true", "testUserId=777001", "testAccessToken=fb-secret-token",
		"[ClientProject/GoogleAuthImplementation]", "testMode=true", "testAccessToken=google-secret-token",
	});
	EXPECT_EQ(observed.installedAtLaunch, (std::vector<bool>{true, true, true, true, true})) << "the kit enables the social login";
	EXPECT_EQ(observed.events, (std::vector<std::string>{"FacebookLoginEvent 777001", "GoogleAuthLoginEvent token 'google-secret-token'"}));
	EXPECT_EQ(installed(), (std::vector<bool>{false, false, false, false, false}));
	EXPECT_FALSE(reportsHold("fb-secret-token"));
	EXPECT_FALSE(reportsHold("google-secret-token"));
}

TEST_F(ServicesInTheProgramTest, byDefaultTheServicesAreThereButNothingSignsIn)
{
	Observed const observed = runWithLogins({});
	EXPECT_EQ(observed.installedAtLaunch, (std::vector<bool>{true, true, true, true, true}));
	EXPECT_TRUE(observed.events.empty());
	EXPECT_FALSE(FacebookInterface::isLoggedIn());
	EXPECT_TRUE(GoogleAuthInterface::getAccessToken().empty());
}
