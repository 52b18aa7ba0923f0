/*
 * Exercises GoogleAuthImplementation through GoogleAuthInterface. In test mode a login presents
 * one sign-in request, and its preset answer arrives on the next frame. Success stores the token
 * and fires one login event; failure logs the description and fires nothing. Direct calls to
 * authorizationCompleted stand in for an answer arriving at another time.
 */
#include "ServiceTestKit.h"

#include "linux/GoogleAuthImplementation.h"

namespace GoogleAuthImplementationTestNamespace
{
	char const * const cms_googleToken = "ya29.a0-secret-token";

	// In test mode, succeeds picks the preset answer, and testError is the description a failed
	// test sign-in logs.
	ServiceSettings::Google makeSettings(bool const testMode, bool const succeeds)
	{
		ServiceSettings::Google settings;
		settings.clientId = "client-1.apps";
		settings.redirectUri = "net.quillmarch:/oauth";
		settings.testMode = testMode;
		settings.testSucceeds = succeeds;
		settings.testAccessToken = cms_googleToken;
		settings.testError = "The user cancelled.";
		return settings;
	}

	class GoogleAuthImplementationTest : public ServiceTest
	{
	protected:
		ServiceListener m_listener;
	};
}

using namespace GoogleAuthImplementationTestNamespace;

TEST_F(GoogleAuthImplementationTest, twoLoginsPresentOneSignInWhoseTokenArrivesOnTheNextFrameAndIsNeverLogged)
{
	GoogleAuthImplementation google(makeSettings(true, true));
	GoogleAuthInterface::install(&google);
	GoogleAuthInterface::login();
	GoogleAuthInterface::login();
	// The second login, made while one is still in progress, presents nothing new.
	EXPECT_EQ(google.getPresentedSignIns(), 1);
	EXPECT_TRUE(google.isLoginInProgress());
	GoogleAuthImplementation::AuthorizationRequest const & request = google.getLastRequest();
	// The request carries fixed endpoints, scopes and response type, plus the client id and
	// redirect URI taken from the settings.
	EXPECT_EQ(request.authorizationEndpoint, "https://accounts.google.com/o/oauth2/v2/auth");
	EXPECT_EQ(request.tokenEndpoint, "https://www.googleapis.com/oauth2/v4/token");
	EXPECT_EQ(request.clientId, "client-1.apps");
	EXPECT_EQ(request.scopes, (std::vector<std::string>{"openid", "profile", "email"}));
	EXPECT_EQ(request.redirectUri, "net.quillmarch:/oauth");
	EXPECT_EQ(request.responseType, "code");
	EXPECT_TRUE(m_listener.log.empty());

	nextFrame();
	EXPECT_EQ(m_listener.log, std::vector<std::string>{std::string("GoogleAuthLoginEvent token '") + cms_googleToken + "'"});
	EXPECT_EQ(GoogleAuthInterface::getAccessToken(), cms_googleToken);
	EXPECT_FALSE(google.isLoginInProgress());
	EXPECT_TRUE(logged("Got authorization tokens."));
	EXPECT_FALSE(reportsHold(cms_googleToken));

	// A later sign-in that fails empties the token and fires nothing.
	GoogleAuthInterface::login();
	EXPECT_EQ(google.getPresentedSignIns(), 2);
	// A failure delivered directly, before the second sign-in's preset answer has had its frame.
	google.authorizationCompleted(false, std::string(), "The user cancelled.");
	EXPECT_TRUE(GoogleAuthInterface::getAccessToken().empty());
	EXPECT_TRUE(logged("Authorization error: The user cancelled."));
	EXPECT_EQ(m_listener.log.size(), 1u);

	// The second sign-in's own answer now finds none in progress: it only empties the token.
	nextFrame();
	EXPECT_TRUE(GoogleAuthInterface::getAccessToken().empty());
	EXPECT_EQ(m_listener.log.size(), 1u);
	EXPECT_FALSE(reportsHold(cms_googleToken));
}

TEST_F(GoogleAuthImplementationTest, aFailedOrUnavailableSignInLogsItsDescriptionAndFiresNothing)
{
	struct Case
	{
		bool testMode;
		char const * log;
	} const cases[] = {
		{true, "Authorization error: The user cancelled."},
		{false, "Authorization error: Google sign-in is not available on this platform."},
	};
	for (Case const & c : cases)
	{
		GoogleAuthImplementation google(makeSettings(c.testMode, false));
		GoogleAuthInterface::install(&google);
		GoogleAuthInterface::login();
		nextFrame();
		EXPECT_TRUE(logged(c.log)) << c.log;
		EXPECT_TRUE(GoogleAuthInterface::getAccessToken().empty());
		EXPECT_FALSE(google.isLoginInProgress()) << "a new sign-in may start";
		// Uninstalled before the local instance is destroyed at the end of each round.
		GoogleAuthInterface::install(nullptr);
	}
	EXPECT_TRUE(m_listener.log.empty());
}
