/*
 * Runs the whole client program for three frames through the inherited run and checks which
 * service facades hold an implementation at launch, which login events reach the game, and that
 * every facade is empty once the program has ended. runWithLogins creates the listener and starts
 * both logins inside the launched hook, so the subscriptions exist before any answer can come. It
 * copies the listener's log out before the listener is destroyed at the end of that function. The
 * last test plays window focus events through ScriptedInput and samples the session's
 * became-active count between them.
 */
#include "ClientRunTestKit.h"
#include "ServiceTestKit.h"

#include "headless/ScriptedInput.h"
#include "linux/FacebookImplementation.h"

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

		// Appends the given configuration lines after "--frames 3", so each test's settings
		// sections reach the program on its command line. If the launched hook never runs, the
		// listener stays null and both fields of the result stay empty.
		Observed runWithLogins(std::vector<std::string> const & configuration)
		{
			Observed observed;
			std::unique_ptr<ServiceListener> listener;
			ClientApplication::Hooks hooks;
			// Captures by reference. The listener, the snapshot of the facades and both logins all
			// happen when the program reports it has launched.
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

		// The flags come in the fixed order of the five facades tested here, and every expected
		// vector in the tests follows that order.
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

// Both logins are put in test mode with a fixed user id and tokens. The sign-in token may reach
// the game only in the event text, and neither token may appear in any information or warning
// report.
TEST_F(ServicesInTheProgramTest, theLaunchInstallsEveryServiceTheLoginsReachTheGameAndTerminationEmptiesEveryFacade)
{
	Observed const observed = runWithLogins({
		"[Client/FacebookImplementation]", "testMode=true", "testUserId=777001", "testAccessToken=fb-secret-token",
		"[ClientProject/GoogleAuthImplementation]", "testMode=true", "testAccessToken=google-secret-token",
	});
	EXPECT_EQ(observed.installedAtLaunch, (std::vector<bool>{true, true, true, true, true})) << "the kit enables the social login";
	EXPECT_EQ(observed.events, (std::vector<std::string>{"FacebookLoginEvent 777001", "GoogleAuthLoginEvent token 'google-secret-token'"}));
	// This is checked after run has returned, so it shows that the program's termination removed
	// every implementation.
	EXPECT_EQ(installed(), (std::vector<bool>{false, false, false, false, false}));
	EXPECT_FALSE(reportsHold("fb-secret-token"));
	EXPECT_FALSE(reportsHold("google-secret-token"));
}

TEST_F(ServicesInTheProgramTest, byDefaultTheServicesAreThereButNothingSignsIn)
{
	// Without test-mode sections no login completes, so nothing is logged and the session queries
	// answer empty.
	Observed const observed = runWithLogins({});
	EXPECT_EQ(observed.installedAtLaunch, (std::vector<bool>{true, true, true, true, true}));
	EXPECT_TRUE(observed.events.empty());
	EXPECT_FALSE(FacebookInterface::isLoggedIn());
	EXPECT_TRUE(GoogleAuthInterface::getAccessToken().empty());
}

TEST_F(ServicesInTheProgramTest, becomingActiveAgainTellsTheSocialNetworksSession)
{
	// How many notices the social network's session had by each step.
	std::vector<int> notices;
	auto const note = [&notices] {
		// Reads the count through a cast to the Linux implementation. A -1 records a step at which
		// no such implementation was installed, and it would break the comparison.
		FacebookImplementation const * const facebook = dynamic_cast<FacebookImplementation const *>(FacebookInterface::getImplementation());
		notices.push_back(facebook ? facebook->getBecameActiveCount() : -1);
	};
	ScriptedInput input;
	// Every scripted call and window event is scheduled for frame 1.
	input.call(1, note);
	input.window(1, ScriptedInput::W_focusLost);
	input.call(1, note);
	input.window(1, ScriptedInput::W_focusGained);
	input.call(1, note);
	input.window(1, ScriptedInput::W_minimised);
	input.window(1, ScriptedInput::W_restored);
	input.call(1, note);
	input.window(1, ScriptedInput::W_focusGained);
	input.call(1, note);
	ClientApplication::Hooks hooks;
	hooks.input = &input;
	EXPECT_EQ(run({"--frames", "3"}, hooks), 0);
	// isFinished confirms that the script was used up within the three frames.
	EXPECT_TRUE(input.isFinished());
	// Restored from the taskbar the program is inactive until the window has the focus again.
	EXPECT_EQ(notices, (std::vector<int>{0, 0, 1, 1, 2}));
}
