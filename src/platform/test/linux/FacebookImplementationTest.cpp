/*
 * Drives FacebookImplementation through the FacebookInterface facade in a ServiceTest fixture that
 * steps frames and records listener events, log lines and platform calls. In test mode the fake
 * session opens at once, but its events reach the listener only on the next frame. Outside test
 * mode a login fails with an alert. ForwardingDelegate hands login and logout reports back to the
 * facade, closing the loop the launch delegate would.
 */
#include "ServiceTestKit.h"

#include "linux/FacebookImplementation.h"

namespace FacebookImplementationTestNamespace
{
	// The fake access token, checked against the reports so that a leak into them would show.
	char const * const cms_token = "EAAB-secret-session-token";

	// The application delegate's part: the reports go to the facade, as the launch's delegate
	// hands them on.
	class ForwardingDelegate : public FacebookImplementation::Delegate
	{
	public:
		void onFacebookLogin(std::string const & userId) override { FacebookInterface::onLogin(userId); }
		void onFacebookLogout() override { FacebookInterface::onLogout(); }
	};

	// The fake profile a test-mode session reports. With testMode false, the same settings lead to
	// the unavailable-login path instead.
	ServiceSettings::Facebook makeSettings(bool const testMode)
	{
		ServiceSettings::Facebook settings;
		settings.testMode = testMode;
		settings.testUserId = "100200300";
		settings.testUserName = "Ann Archer";
		settings.testEmail = "ann@example.com";
		settings.testAccessToken = cms_token;
		return settings;
	}

	class FacebookImplementationTest : public ServiceTest
	{
	protected:
		ForwardingDelegate m_delegate;
		ServiceListener m_listener;
	};
}

using namespace FacebookImplementationTestNamespace;

TEST_F(FacebookImplementationTest, aLoginReachesTheGameOnTheNextFrameAndALoginWhileLoggedInAnnouncesItAgain)
{
	FacebookImplementation facebook(m_delegate, makeSettings(true));
	FacebookInterface::install(&facebook);
	EXPECT_TRUE(FacebookInterface::getAccessToken().empty());
	FacebookInterface::login();
	EXPECT_TRUE(m_listener.log.empty());
	// The session state changes synchronously; only the event waits for the frame.
	EXPECT_TRUE(FacebookInterface::isLoggedIn()) << "the fake's session opens at once";
	nextFrame();
	EXPECT_EQ(m_listener.log, std::vector<std::string>{"FacebookLoginEvent 100200300"});
	EXPECT_EQ(FacebookInterface::getName(), "Ann Archer");
	EXPECT_EQ(FacebookInterface::getEmail(), "ann@example.com");
	EXPECT_EQ(FacebookInterface::getAccessToken(), cms_token);

	FacebookInterface::login();
	nextFrame();
	EXPECT_EQ(m_listener.log, (std::vector<std::string>{"FacebookLoginEvent 100200300", "FacebookLoginEvent 100200300"}));

	// A profile without a name or an address keeps the previous ones.
	facebook.profileAnswered(FacebookImplementation::Profile{"100200300", std::nullopt, std::nullopt});
	EXPECT_EQ(FacebookInterface::getName(), "Ann Archer");
	EXPECT_EQ(FacebookInterface::getEmail(), "ann@example.com");
	// Only the email is checked after this answer: the new address replaces the old one.
	facebook.profileAnswered(FacebookImplementation::Profile{"100200300", std::string("Ann"), std::string("ann@example.org")});
	EXPECT_EQ(FacebookInterface::getEmail(), "ann@example.org");
	EXPECT_FALSE(reportsHold(cms_token));
}

TEST_F(FacebookImplementationTest, aLogoutForgetsTheSessionAtOnceAndIsAnnouncedOnTheNextFrame)
{
	FacebookImplementation facebook(m_delegate, makeSettings(true));
	FacebookInterface::install(&facebook);
	FacebookInterface::login();
	nextFrame();
	m_listener.log.clear();

	FacebookInterface::logout();
	// Logout clears the token, name and email before any frame passes, while the event still waits
	// for the next one.
	EXPECT_FALSE(FacebookInterface::isLoggedIn());
	EXPECT_TRUE(FacebookInterface::getAccessToken().empty());
	EXPECT_TRUE(FacebookInterface::getName().empty());
	EXPECT_TRUE(FacebookInterface::getEmail().empty());
	EXPECT_TRUE(m_listener.log.empty());
	nextFrame();
	EXPECT_EQ(m_listener.log, std::vector<std::string>{"FacebookLogoutEvent"});
}

TEST_F(FacebookImplementationTest, aFailedLoginShowsTheCantLoginAlertLogsAndLeavesThePlayerLoggedOut)
{
	FacebookImplementation facebook(m_delegate, makeSettings(false));
	FacebookInterface::install(&facebook);
	FacebookInterface::login();
	// Two frames pass, and still no login event reaches the listener.
	nextFrame();
	nextFrame();
	EXPECT_TRUE(m_listener.log.empty());
	EXPECT_FALSE(FacebookInterface::isLoggedIn());
	EXPECT_TRUE(FacebookInterface::getAccessToken().empty());
	EXPECT_TRUE(logged("error: login(): Facebook login is not available on this platform."));
	ASSERT_FALSE(m_platform.calls.empty());
	EXPECT_EQ(m_platform.calls.back(), "showAlert(Can't Login,There was a problem using Facebook: Facebook login is not available on this platform.)");

	// Access turned off for the game in the system's settings.
	m_platform.dismissAlert();
	// With an error whose second field is true, the alert text switches to the device-settings
	// message. The error's own text, denied, is what gets logged.
	facebook.sessionStateChanged(FacebookImplementation::SS_closedLoginFailed, std::string(), FacebookImplementation::Error{"denied", true});
	EXPECT_EQ(m_platform.calls.back(), "showAlert(Can't Login,On your device, visit Settings -> Facebook and toggle the slider for your game to \"On\" to re-enable Facebook login.)");
	EXPECT_TRUE(logged("error: login(): denied"));
}

TEST_F(FacebookImplementationTest, installTrackingNeedsAnApplicationId)
{
	{
		// The inner scope destroys the instance without an app id before the one with an id is
		// made; the same fixture log is checked across both.
		FacebookImplementation facebook(m_delegate, makeSettings(true));
		facebook.activateApp();
		EXPECT_TRUE(logged("Unable to initiate facebook install tracking (no app id found)."));
		EXPECT_FALSE(logged("Initiating facebook install tracking."));
	}
	ServiceSettings::Facebook settings = makeSettings(true);
	settings.appId = "123456789";
	FacebookImplementation facebook(m_delegate, settings);
	facebook.activateApp();
	EXPECT_TRUE(logged("Initiating facebook install tracking."));
}
