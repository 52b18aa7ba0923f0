// The status screen's page "accountregister" over the helpers' test session: the values are
// typed into the recording platform's text entry, the sign-ins are fakes the test finishes, the
// registration reaches the loopback zone server encrypted, and the server's answer reopens the
// screen beneath its notice.
#include "AccountPagesTestKit.h"

#include "shared/ui/AccountRegisterUiHelper.h"

#include "shared/game/SessionEvents.h"
#include "shared/service/FacebookInterface.h"
#include "shared/service/GoogleAuthInterface.h"
#include "shared/window/GameWindow.h"

#include "shared/message/AccountMessages.h"
#include "shared/message/ParameterPair.h"
#include "shared/userInterface/UiStateRegistry.h"

namespace AccountRegisterUiHelperTestNamespace
{
	using namespace AccountPagesTestKitNamespace;

	// Sign-ins that finish only when the test says so.
	class FakeFacebook : public FacebookInterface::Implementation
	{
	public:
		void activateApp() override {}
		// Login only counts calls; the test later reports a finished login with
		// FacebookInterface::onLogin.
		void login() override { ++logins; }
		// Always reports not logged in, so the page cannot skip its own login call.
		bool isLoggedIn() override { return false; }
		std::string const & getAccessToken() override { return token; }
		std::string const & getName() override { return name; }
		std::string const & getEmail() override { return email; }
		void logout() override {}

		// Checked to be 1 after the page's Facebook button is pressed.
		int logins = 0;
		std::string token = "facebook-token";
		std::string name = "Fay";
		// The page sends this e-mail as the identifier of a type-1 registration.
		std::string email = "fay@example.com";
	};

	class FakeGoogle : public GoogleAuthInterface::Implementation
	{
	public:
		// Counts only; the test fires the login event itself.
		void login() override { ++logins; }
		std::string const & getAccessToken() override { return token; }

		int logins = 0;
		// Sent as the service value of a type-2 registration.
		std::string token = "google-token";
	};

	class AccountRegisterUiHelperTest : public AccountPagesFixture
	{
	protected:
		// Installs the fakes and makes the account a trial with a known password. The refused and
		// Google cases expect that password to be kept.
		void SetUp() override
		{
			AccountPagesFixture::SetUp();
			FacebookInterface::install(&m_facebook);
			GoogleAuthInterface::install(&m_google);
			GameWindow::setAccountType(GameWindow::AT_trial);
			GameWindow::setPassword("trial-secret");
		}

		// Windows are removed while the fakes are still installed. Null is installed before the
		// base teardown, because the fakes are members that end with the fixture.
		void TearDown() override
		{
			WindowManager::removeAllWindows();
			FacebookInterface::install(nullptr);
			GoogleAuthInterface::install(nullptr);
			AccountPagesFixture::TearDown();
		}

		// As in the fill helper: open the field, answer it, check it closed.
		void type(StatusWindow & status, std::string const & command, std::string const & text)
		{
			send(status, command);
			ASSERT_TRUE(status.isTextEntryOpen()) << command;
			m_platform.answerTextInput(text);
			EXPECT_FALSE(status.isTextEntryOpen()) << command;
		}

		FakeFacebook m_facebook;
		FakeGoogle m_google;
	};

TEST_F(AccountRegisterUiHelperTest, theValuesAreAcceptableAsTheirTestsSayAndOnlyAcceptableOnesAreSent)
{
	struct Case
	{
		// Written into the client configuration by configure, which reruns its initialisation
		// entry for each row.
		bool namesRequired;
		char const * firstName;
		char const * email;
		char const * verifyEmail;
		char const * password;
		char const * verifyPassword;
		bool firstName_ok;
		bool email_ok;
		bool verifyEmail_ok;
		bool password_ok;
		bool verifyPassword_ok;
	};
	// With names optional, an empty first name passes; with names required it fails. "Ann" passes
	// either way. "abc" fails both password flags. A verify e-mail differing only in case fails.
	// An e-mail without "@" form fails both e-mail flags.
	Case const cases[] = {
		{false, "", "new@example.com", "new@example.com", "abcd", "abcd", true, true, true, true, true},
		{true, "", "new@example.com", "new@example.com", "abcd", "abcd", false, true, true, true, true},
		{true, "Ann", "new@example.com", "new@example.com", "abcd", "abcd", true, true, true, true, true},
		{false, "", "new@example.com", "new@example.com", "abc", "abc", true, true, true, false, false},
		{false, "", "new@example.com", "NEW@example.com", "abcd", "abcd", true, true, false, true, true},
		{false, "", "new@example.com", "new@example.com", "abcd", "abcx", true, true, true, true, false},
		{false, "", "nobody", "nobody", "abcd", "abcd", true, false, false, true, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.namesRequired ? "required " : "") + c.firstName + " " + c.email + " " + c.verifyEmail + " " + c.password + " " + c.verifyPassword);
		configure(c.namesRequired);
		StatusWindow & status = openStatusPage(m_player, "accountregister");
		type(status, "accountRegister|EnterFirstName", c.firstName);
		// The last name gets the same text as the first name, so one expected flag serves both.
		type(status, "accountRegister|EnterLastName", c.firstName);
		type(status, "accountRegister|EnterEmail", c.email);
		type(status, "accountRegister|EnterVerifyEmail", c.verifyEmail);
		type(status, "accountRegister|EnterPassword", c.password);
		type(status, "accountRegister|EnterVerifyPassword", c.verifyPassword);
		EXPECT_EQ(flag(status, "accountRegister|acceptableFirstName"), c.firstName_ok);
		EXPECT_EQ(flag(status, "accountRegister|acceptableLastName"), c.firstName_ok);
		EXPECT_EQ(flag(status, "accountRegister|acceptableEmail"), c.email_ok);
		EXPECT_EQ(flag(status, "accountRegister|acceptableVerifyEmail"), c.verifyEmail_ok);
		EXPECT_EQ(flag(status, "accountRegister|acceptablePassword"), c.password_ok);
		EXPECT_EQ(flag(status, "accountRegister|acceptableVerifyPassword"), c.verifyPassword_ok);
		bool const acceptable = c.firstName_ok && c.email_ok && c.verifyEmail_ok && c.password_ok && c.verifyPassword_ok;
		// The e-mail button is enabled only when every field is acceptable.
		EXPECT_EQ(flag(status, "accountRegister|canSubmitForRegisterUsingEmail"), acceptable);
		send(status, "accountRegister|RegisterUsingEmail");
		std::vector<ZoneAccountRegisterRequestMessage> const sent = receivedEncrypted<ZoneAccountRegisterRequestMessage>("ZoneAccountRegisterRequest_0001");
		ASSERT_EQ(sent.size(), acceptable ? 1u : 0u);
		if (acceptable)
		{
			// An e-mail registration is kind 0. The identifier is the typed e-mail, the service
			// value is empty, and the opt-in is true because it starts on.
			EXPECT_EQ(sent[0].getAccountKind(), 0);
			EXPECT_EQ(sent[0].getIdentifier(), c.email);
			EXPECT_EQ(sent[0].getServiceValue(), "");
			EXPECT_EQ(sent[0].getFirstName(), c.firstName);
			EXPECT_EQ(sent[0].getPassword(), c.password);
			EXPECT_TRUE(sent[0].getEmailOptIn());
			EXPECT_EQ(status.getRequestState(), AccountRegisterUiHelper::cms_requestPending);
			// A pending request blocks a second.
			send(status, "accountRegister|RegisterUsingEmail");
			EXPECT_TRUE(receivedNamed("ZoneAccountRegisterRequest_0001").empty());
			EXPECT_FALSE(flag(status, "accountRegister|canSubmitForRegisterUsingEmail"));
		}
		WindowManager::removeAllWindows();
		drain();
		// Cleared so each row's text requests start from none.
		m_platform.calls.clear();
	}
}

TEST_F(AccountRegisterUiHelperTest, emptyFieldsShowTheEnterPromptsWhileTheirFieldsOpenWithTheirOwn)
{
	StatusWindow & status = openStatusPage(m_player, "accountregister");
	struct Case
	{
		char const * label;
		std::string shown;
		char const * command;
		std::string request;
	};
	// Each row shows the enter prompt while empty. The verify e-mail shows the enter-e-mail text
	// but opens with the verify text. The number is 2 for e-mail, 0 for names and 1 for passwords,
	// with limits 256 or 64.
	std::vector<Case> const cases = {
		{"accountRegister|email", ClientGameConfig::getEnterEmailText(), "accountRegister|EnterEmail", "2,," + ClientGameConfig::getEnterEmailText() + ",256"},
		{"accountRegister|verifyEmail", ClientGameConfig::getEnterEmailText(), "accountRegister|EnterVerifyEmail", "2,," + ClientGameConfig::getVerifyEmailText() + ",256"},
		{"accountRegister|firstName", ClientGameConfig::getEnterFirstNameText(), "accountRegister|EnterFirstName", "0,," + ClientGameConfig::getEnterFirstNameText() + ",64"},
		{"accountRegister|lastName", ClientGameConfig::getEnterLastNameText(), "accountRegister|EnterLastName", "0,," + ClientGameConfig::getEnterLastNameText() + ",64"},
		{"accountRegister|password", ClientGameConfig::getEnterPasswordText(), "accountRegister|EnterPassword", "1,," + ClientGameConfig::getEnterPasswordText() + ",64"},
		{"accountRegister|verifyPassword", ClientGameConfig::getEnterPasswordText(), "accountRegister|EnterVerifyPassword", "1,," + ClientGameConfig::getVerifyPasswordText() + ",64"},
	};
	// The two texts must differ, or the row could not tell the shown prompt from the opened one.
	ASSERT_NE(ClientGameConfig::getEnterEmailText(), ClientGameConfig::getVerifyEmailText());
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.label);
		EXPECT_EQ(text(status, c.label), c.shown);
		m_platform.calls.clear();
		send(status, c.command);
		EXPECT_EQ(m_platform.getTextRequests(), std::vector<std::string>{"requestTextInput(" + c.request + ",false)"});
		m_platform.answerTextInput("typed");
		// Password fields mask the five-letter "typed" as five asterisks; the other fields show it
		// as typed.
		EXPECT_EQ(text(status, c.label), std::string(c.label).find("assword") != std::string::npos ? "*****" : "typed");
	}
	// A field answered empty is empty again.
	type(status, "accountRegister|EnterFirstName", "");
	EXPECT_EQ(text(status, "accountRegister|firstName"), ClientGameConfig::getEnterFirstNameText());
	// A second field while one is open is ignored; leaving the page withdraws it.
	send(status, "accountRegister|EnterEmail");
	send(status, "accountRegister|EnterPassword");
	// These are the requests recorded since the last clear inside the loop. The password request
	// is absent because the e-mail field was still open.
	EXPECT_EQ(m_platform.getTextRequests().size(), 3u) << "the verify password's, the first name's and the e-mail's";
	status.switchPage("menu");
	EXPECT_FALSE(m_platform.isTextInputActive());
	// The opt-in starts on and toggles.
	EXPECT_TRUE(flag(status, "accountRegister|emailOptIn"));
	send(status, "accountRegister|emailOptIn");
	EXPECT_FALSE(flag(status, "accountRegister|emailOptIn"));
}

TEST_F(AccountRegisterUiHelperTest, aSignInRegistersOnlyWhenThisPageStartedIt)
{
	StatusWindow & status = openStatusPage(m_player, "accountregister");
	// Begun elsewhere: nothing is sent.
	FacebookInterface::onLogin("someone");
	GoogleAuthInterface::Events::login().fire(ClientBridge::getLocalEventContext());
	EXPECT_TRUE(receivedNamed("ZoneAccountRegisterRequest_0001").empty());
	EXPECT_EQ(status.getRequestState(), 0);

	// Begun here, with the e-mail fields empty: a type-1 request with the account's e-mail and
	// token.
	send(status, "accountRegister|RegisterUsingFacebook");
	EXPECT_EQ(m_facebook.logins, 1);
	// The request waits for the login to finish, not for the button press.
	EXPECT_TRUE(receivedNamed("ZoneAccountRegisterRequest_0001").empty()) << "not before the login finished";
	FacebookInterface::onLogin("fay");
	std::vector<ZoneAccountRegisterRequestMessage> const sent = receivedEncrypted<ZoneAccountRegisterRequestMessage>("ZoneAccountRegisterRequest_0001");
	ASSERT_EQ(sent.size(), 1u);
	// A Facebook registration is kind 1. The identifier is the fake's e-mail and the service value
	// its token.
	EXPECT_EQ(sent[0].getAccountKind(), 1);
	EXPECT_EQ(sent[0].getIdentifier(), m_facebook.email);
	EXPECT_EQ(sent[0].getServiceValue(), m_facebook.token);
	EXPECT_EQ(status.getRequestState(), AccountRegisterUiHelper::cms_requestPending);
	// A second login, even one this page starts, waits for the answer.
	status.setRequestState(0);
	FacebookInterface::onLogin("fay");
	EXPECT_TRUE(receivedNamed("ZoneAccountRegisterRequest_0001").empty()) << "one login, one registration";

	// Google works the same way after the button, but as kind 2 with an empty identifier and the
	// token as the service value.
	send(status, "accountRegister|RegisterUsingGoogle");
	GoogleAuthInterface::Events::login().fire(ClientBridge::getLocalEventContext());
	std::vector<ZoneAccountRegisterRequestMessage> const google = receivedEncrypted<ZoneAccountRegisterRequestMessage>("ZoneAccountRegisterRequest_0001");
	ASSERT_EQ(google.size(), 1u);
	EXPECT_EQ(google[0].getAccountKind(), 2);
	EXPECT_EQ(google[0].getIdentifier(), "");
	EXPECT_EQ(google[0].getServiceValue(), m_google.token);
}

TEST_F(AccountRegisterUiHelperTest, theAnswerStoresTheCredentialsOfItsTypeAndReopensTheScreenBeneathItsNotice)
{
	std::vector<ParameterPair> const parameters = {{"NAME", "value"}};
	struct Case
	{
		bool success;
		int32 type;
		char const * notice;
		char const * page;
		int32 accountType;
		char const * accountName;
		char const * password;
	};
	// The answer's type decides what is stored. Type 0 makes the account its own with the typed
	// e-mail and password. Type 2 makes it a Google account and keeps the trial name and password.
	// A refusal keeps the trial and reopens the register page.
	Case const cases[] = {
		{true, 0, "accountcreate_success", cs_registeredPage, GameWindow::AT_own, "new@example.com", "fresh-secret"},
		{true, 2, "accountcreate_success_google", cs_registeredPage, GameWindow::AT_google, "trial-name", "trial-secret"},
		{false, 0, "accountcreate_failed", "accountregister", GameWindow::AT_trial, "trial-name", "trial-secret"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::to_string(c.type) + (c.success ? " granted" : " refused"));
		// Reset per case, since a granted case changes the stored type, name and password.
		GameWindow::setAccountName("trial-name");
		GameWindow::setAccountType(GameWindow::AT_trial);
		GameWindow::setPassword("trial-secret");
		m_model->setEmailOptIn(false);
		StatusWindow & status = openStatusPage(m_player, "accountregister");
		type(status, "accountRegister|EnterEmail", "new@example.com");
		type(status, "accountRegister|EnterVerifyEmail", "new@example.com");
		type(status, "accountRegister|EnterPassword", "fresh-secret");
		type(status, "accountRegister|EnterVerifyPassword", "fresh-secret");
		send(status, "accountRegister|RegisterUsingEmail");
		ASSERT_EQ(receivedNamed("ZoneAccountRegisterRequest_0001").size(), 1u);
		// The request was an e-mail one, yet the type given here, not the request, selects the
		// stored credentials.
		AccountRegisterResponseEvent::fire(*m_session, c.success, CrcString(c.notice), parameters, c.type);
		NotifyWindow const * notice = nullptr;
		EXPECT_EQ(reopenedPage(notice), c.page);
		ASSERT_TRUE(notice);
		EXPECT_EQ(notice->getText(), noticeText(c.notice));
		EXPECT_EQ(GameWindow::getAccountType(), c.accountType);
		EXPECT_EQ(GameWindow::getAccountName(), c.accountName);
		EXPECT_EQ(GameWindow::getPassword(), c.password);
		// The opt-in, on by default on this page, is stored only when the registration is granted.
		EXPECT_EQ(m_model->getEmailOptIn(), c.success);
		WindowManager::removeAllWindows();
		drain();
	}
}

TEST_F(AccountRegisterUiHelperTest, openingThePageSetsTheRegisterTypeStateToItsFirst)
{
	CrcString const state("-account_register_type");
	// Set to 2 beforehand, so the check below shows that opening the page resets the state to 0.
	UiStateRegistry::setStateIndex(state, 2);
	openStatusPage(m_player, "accountregister");
	EXPECT_EQ(UiStateRegistry::getStateIndex(state), 0);
}
}
