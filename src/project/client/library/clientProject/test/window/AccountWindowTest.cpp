/*
 * Tests the account login flow against a TestLoginServer on loopback. It covers AccountWindow's
 * service check, typing through the fake platform's text input, AccountConnectingWindow's steps
 * from resolving the address to sending the credentials and opening the intro, the creation and
 * recovery windows, and which window each ending leaves on top. The fixture writes the test RSA
 * public key under a name built from 62020, the code version the check reports. It then starts the
 * game window with the login server at m_server and the web server at a refusing port. Each test
 * drives time with frame(), and the server helpers block while pumping those frames until the
 * client's traffic arrives. Windows are created with new and left to WindowManager, which
 * removeAllWindows clears between cases and in TearDown.
 */
#include "WindowTestKit.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/service/GoogleAuthInterface.h"
#include "shared/window/AccountConnectingWindow.h"
#include "shared/window/AccountCreateWindow.h"
#include "shared/window/AccountRecoverWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/IntroCutsceneWindow.h"

#include "shared/cutscene/CutsceneWindow.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "shared/math/IntRectangle.h"
#include "shared/network/AsyncDnsResolver.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "clientTestSupport/TestHttpResponder.h"
#include "clientTestSupport/TestLoginServer.h"
#include "testSupport/RsaTestKeyPair.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

using namespace WindowTestKit;

namespace AccountWindowTestNamespace
{
	// One shared key pair serves both the key file the client reads and the server's side of the
	// encrypted credentials.
	RsaTestKeyPair const & getKeys()
	{
		return RsaTestKeyPair::getShared();
	}

	// Records the name of each cutscene the client asks to open, instead of playing it.
	class CutsceneLog : public CutsceneWindow::Implementation
	{
	public:
		void open(CrcString const & name) override { opened.push_back(name); }
		std::vector<CrcString> opened;
	};

	// The account window's servers: the login server on 127.0.0.1 and a web server that
	// refuses, with debug options so that the check goes on to the login server.
	class AccountWindowTest : public WindowFixture
	{
	protected:
		void SetUp() override
		{
			// The key file has to exist before start configures the game window.
			m_kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), getKeys().getPublicKeyDer());
			CutsceneWindow::install(&m_cutscenes);
			// The web server port refuses connections, so with supportDebugOptions=true the
			// service check goes on to the login server.
			start("[ClientProject/GameWindow]\nauthServerAddress=127.0.0.1\nauthServerPort=" + std::to_string(m_server.getPort()) + "\nwebServerAddress=127.0.0.1\nwebServerPort=" + std::to_string(LoopbackServer::findRefusingPort()) + "\nsupportDebugOptions=true\n");
		}

		void TearDown() override
		{
			// Windows are removed while the cutscene, Google and DNS hooks are still installed.
			// Only then are those hooks cleared, and the base fixture torn down last.
			WindowManager::removeAllWindows();
			CutsceneWindow::install(nullptr);
			GoogleAuthInterface::install(nullptr);
			AsyncDnsResolver::setLookUpFunction(nullptr);
			WindowFixture::TearDown();
		}

		// Answers are delivered first so that the window update in the same frame sees them. Each
		// frame advances the windows by 0.01 seconds.
		static void frame()
		{
			AsyncDnsResolver::deliverAnswers();
			WindowManager::alter(0.01f);
		}

		// Gives an empty name when no window is open, so comparisons against it fail instead of
		// crashing.
		static std::string topName()
		{
			Window const * const top = WindowManager::getTopWindow();
			return top ? top->getName() : std::string();
		}

		// Walks the window stack from the top through getNext and reports whether the window is
		// still on it.
		static bool isOpen(Window const * const window)
		{
			for (Window const * open = WindowManager::getTopWindow(); open; open = open->getNext())
				if (open == window)
					return true;
			return false;
		}

		CutsceneLog m_cutscenes;
		TestLoginServer m_server{getKeys()};
	};
}

using namespace AccountWindowTestNamespace;

// Steps the account window through its check, typed credentials and login, then checks the
// credentials the server receives and the session that the intro cutscene window gets.
TEST_F(AccountWindowTest, theCheckAllowsLoginsAndTheLoginOpensTheIntroWithTheSession)
{
	AccountWindow * const account = new AccountWindow(false);
	EXPECT_EQ(account->getStatus(), AccountWindow::S_contactingServer);

	// The web server refuses; with debug options the check reaches the login server at the
	// status server's address.
	ASSERT_TRUE(m_server.acceptClient(&frame)) << [&] { std::string all; for (auto const & l : m_errors.informations()) all += l + "\n"; for (auto const & l : m_errors.warnings()) all += "W " + l + "\n"; return all; }();
	uint32_t codeVersion = 0;
	// The arguments are: logins allowed, reported account kind 0, and the code version
	// out-parameter, which the server fills from the client's check.
	ASSERT_TRUE(m_server.runCheck(&frame, true, 0, codeVersion));
	EXPECT_EQ(codeVersion, 62020u);
	// Step 6 is where the window rests after a check that allows logins.
	ASSERT_TRUE(pumpUntil([&] { return account->getStep() == 6; }, &frame));
	EXPECT_EQ(account->getStatus(), AccountWindow::S_loginAllowed);
	EXPECT_TRUE(account->getBoolean(CrcString("account|loginAllowed")));
	// The client closes the check connection once the check is done.
	EXPECT_TRUE(m_server.getPeer().waitForClose());

	// Name and password typed; the page's label shows the password masked.
	account->processUiEvent(CrcString("account|EnterName"), 1.0f);
	m_platform.answerTextInput("player@example.com");
	account->processUiEvent(CrcString("account|EnterPassword"), 1.0f);
	EXPECT_TRUE(account->isTextInputPending());
	// Commands wait while a field is open, "account|Login" too.
	account->processUiEvent(CrcString("account|Login"), 1.0f);
	EXPECT_FALSE(account->isTransitioning());
	m_platform.answerTextInput("s3cret pass");
	// The label shows one asterisk per character, so the 11 characters of "s3cret pass" give 11
	// asterisks.
	EXPECT_EQ(account->getString(CrcString("account|password")), "***********");
	EXPECT_TRUE(account->getBoolean(CrcString("account|loginCredentialsValid")));

	account->processUiEvent(CrcString("account|Login"), 1.0f);
	EXPECT_TRUE(account->isTransitioning());
	frame();
	ASSERT_EQ(topName(), "AccountConnectingWindow");
	AccountConnectingWindow * const connecting = static_cast<AccountConnectingWindow *>(WindowManager::getTopWindow());
	EXPECT_EQ(connecting->getString(CrcString("connecting|status")), "Resolving");

	// The connecting window opens its own connection and runs the check again before it sends the
	// credentials.
	ASSERT_TRUE(m_server.acceptClient(&frame));
	ASSERT_TRUE(m_server.runCheck(&frame, true, 0, codeVersion));
	TestLoginServer::Credentials credentials;
	ASSERT_TRUE(m_server.receiveCredentials(credentials, &frame));
	EXPECT_EQ(credentials.accountType, 0u);
	EXPECT_EQ(credentials.name, "player@example.com");
	EXPECT_EQ(credentials.password, "s3cret pass");
	EXPECT_EQ(credentials.token, "");
	EXPECT_EQ(credentials.launchReason, 0u);
	std::shared_ptr<DynamicData> const session = connecting->getSession();
	// The 16 bytes of the session's login id must equal the login id the server received.
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(session->getLoginId().getBytes()), 16), credentials.loginId);

	std::string const accountId("0123456789abcdef", 16);
	// The final true sets the session's authentication flag, which is checked below.
	ASSERT_TRUE(m_server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, accountId, true)));
	ASSERT_TRUE(pumpUntil([&] { return topName() == "IntroCutsceneWindow"; }, &frame));
	IntroCutsceneWindow const * const intro = static_cast<IntroCutsceneWindow const *>(WindowManager::getTopWindow());
	EXPECT_EQ(intro->getSession(), session);
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(session->getAccountId().getBytes()), 16), accountId);
	EXPECT_TRUE(session->getAuthenticationFlag());
	EXPECT_EQ(GameWindow::getSessionCount(), 1);

	// The password crossed the wire only inside the encrypted credentials.
	EXPECT_EQ(m_server.getReceivedBytes().find("s3cret pass"), std::string::npos);
	for (std::string const & line : m_errors.informations())
		EXPECT_EQ(line.find("s3cret pass"), std::string::npos) << line;
	for (std::string const & line : m_errors.warnings())
		EXPECT_EQ(line.find("s3cret pass"), std::string::npos) << line;
}

// With the password field open, each listed command is ignored. No transition starts,
// Os::isRunning does not change (which covers the close commands), no platform call is made, and
// the account settings, the remember flag and the force-patch switch are all left as they were.
TEST_F(AccountWindowTest, everyCommandWaitsWhileATextFieldIsOpen)
{
	AccountWindow * const account = new AccountWindow(false);
	GameWindow::setAccountName("player@example.com");
	GameWindow::setPassword("pass");
	GameWindow::setQuickAccountName(0, "quick@example.com");
	account->processUiEvent(CrcString("account|EnterPassword"), 1.0f);
	ASSERT_TRUE(account->isTextInputPending());
	bool const running = Os::isRunning();
	size_t const calls = m_platform.calls.size();
	for (char const * const command : {"account|RequestCloseApplication", "account|Create", "account|FacebookLogout", "account|ForceCreate", "account|forcePatching", "account|ForgotPassword", "account|Login", "account|LoginWithFacebook", "account|LoginWithGoogle", "account|LoginWithTrial", "account|EnterName", "account|EnterPassword", "account|rememberPassword", "account|CustomizeQuickAccount_0", "account|QuickAccount_0", "account|CloseApplication", "account|EnterServerAddress"})
	{
		account->processUiEvent(CrcString(command), 1.0f);
		EXPECT_FALSE(account->isTransitioning()) << command;
		EXPECT_EQ(Os::isRunning(), running) << command;
		EXPECT_EQ(m_platform.calls.size(), calls) << command;
	}
	EXPECT_EQ(GameWindow::getAccountName(), "player@example.com");
	EXPECT_EQ(GameWindow::getPassword(), "pass");
	EXPECT_EQ(GameWindow::getAccountType(), GameWindow::AT_own);
	EXPECT_FALSE(GameWindow::getRememberPassword());
	EXPECT_FALSE(AccountWindow::takeForcePatch());

	// The answer ends the wait.
	m_platform.answerTextInput("pass");
	// Once the field is answered, commands work again: rememberPassword now sets the flag.
	account->processUiEvent(CrcString("account|rememberPassword"), 1.0f);
	EXPECT_TRUE(GameWindow::getRememberPassword());
}

// Quick-account index 1 shows its name. Indices 7, -1 and 9 show the placeholder, open no text
// input, and leave the account name at its starting value "unknown".
TEST_F(AccountWindowTest, quickAccountsOutsideTheFourAndPortsOutsideTheRangeChangeNothing)
{
	AccountWindow * const account = new AccountWindow(false);
	GameWindow::setQuickAccountName(1, "second@example.com");
	EXPECT_EQ(account->getString(CrcString("account|quickAccount_1")), "second@example.com");
	EXPECT_EQ(account->getString(CrcString("account|quickAccount_7")), "Enter your e-mail address");
	EXPECT_EQ(account->getString(CrcString("account|quickAccount_-1")), "Enter your e-mail address");
	account->processUiEvent(CrcString("account|CustomizeQuickAccount_9"), 1.0f);
	EXPECT_FALSE(account->isTextInputPending());
	account->processUiEvent(CrcString("account|QuickAccount_9"), 1.0f);
	EXPECT_EQ(GameWindow::getAccountName(), "unknown");
	// A quick account of another name clears the password and its remembering.
	GameWindow::setAccountName("player@example.com");
	GameWindow::setPassword("pass");
	GameWindow::setRememberPassword(true);
	// The quick account's name differs from the current account name, so the password is cleared
	// and remembering is turned off.
	account->processUiEvent(CrcString("account|QuickAccount_1"), 1.0f);
	EXPECT_EQ(GameWindow::getAccountName(), "second@example.com");
	EXPECT_EQ(GameWindow::getPassword(), "");
	EXPECT_FALSE(GameWindow::getRememberPassword());

	struct Case
	{
		char const * typed;
		std::string shown;
	};
	// A typed port replaces the configured one only in the 5000 case. Ports 0, 70000, -3 and 12ab,
	// and an address with no port, all show the configured login port after the host.
	std::string const configuredPort = std::to_string(m_server.getPort());
	Case const cases[] = {
		{"host.example:5000", "host.example:5000"},
		{"host.example:0", "host.example:" + configuredPort},
		{"host.example:70000", "host.example:" + configuredPort},
		{"host.example:-3", "host.example:" + configuredPort},
		{"host.example:12ab", "host.example:" + configuredPort},
		{"other.example", "other.example:" + configuredPort},
	};
	for (Case const & test : cases)
	{
		account->processUiEvent(CrcString("account|EnterServerAddress"), 1.0f);
		ASSERT_TRUE(account->isTextInputPending()) << test.typed;
		m_platform.answerTextInput(test.typed);
		EXPECT_EQ(account->getString(CrcString("account|serverAddress")), test.shown) << test.typed;
	}
}

namespace AccountWindowTestNamespace
{
	// The wire type id of a notice name, sent by the server as the failure code.
	uint32_t noticeId(char const * const name)
	{
		return wireTypeId(name);
	}

	NetworkAddress loopback(uint16_t const port)
	{
		return NetworkAddress(cg_loopbackIpv4, port);
	}
}

// Each case opens a connecting window on a fresh window stack, plays the server's side up to the
// case's answer, and then checks the top window, the window beneath it and the notice text.
TEST_F(AccountWindowTest, everyEndingOfTheConnectingWindowOpensItsWindow)
{
	typedef std::function<void(TestLoginServer &, AccountConnectingWindow &)> Answer;
	Answer const nothing = [](TestLoginServer &, AccountConnectingWindow &) {};
	Answer const drop = [](TestLoginServer & server, AccountConnectingWindow &) { server.getPeer().close(); };
	struct Case
	{
		char const * name;
		int32 accountType;
		// Before the window: whether the next login is to patch whatever the server lists.
		bool forcePatching;
		// Whether the server runs the check (and takes the credentials when logins are allowed).
		bool check;
		bool loginAllowed;
		// What happens then.
		Answer answer;
		char const * top;
		char const * beneath;
		// A text the notice shows, from the server's pairs.
		char const * noticeText;
	};
	// In "a failure the server names", the pairs replace %CURRENT% and %MAXIMUM% in the notice,
	// giving "(7 of 9)". Version answer 2 means an update is required. Code version 62019 against
	// the client's 62020 leads back to the account window.
	Case const cases[] = {
		{"unknown account", GameWindow::AT_own, false, true, true, [](TestLoginServer & server, AccountConnectingWindow &) { server.send("UserAuthenticateFailure", TestLoginServer::authenticateFailure(noticeId("auth_fail_account_not_found"), {})); }, "AccountCreateWindow", nullptr, nullptr},
		{"a failure the server names", GameWindow::AT_own, false, true, true, [](TestLoginServer & server, AccountConnectingWindow &) { server.send("UserAuthenticateFailure", TestLoginServer::authenticateFailure(noticeId("inventory_full"), {{"%CURRENT%", "7"}, {"%MAXIMUM%", "9"}})); }, "NotifyWindow", "AccountWindow", "(7 of 9)"},
		{"logins refused", GameWindow::AT_own, false, true, false, nothing, "AccountWindow", nullptr, nullptr},
		{"dropped after the credentials", GameWindow::AT_own, false, true, true, drop, "NotifyWindow", "AccountWindow", "The connection to the server was lost."},
		{"dropped before the version answer", GameWindow::AT_own, false, false, true, drop, "NotifyWindow", "AccountWindow", "The connection to the server was lost."},
		{"no credentials for the kind", GameWindow::AT_none, false, true, true, nothing, "AccountWindow", nullptr, nullptr},
		{"update required at the version check", GameWindow::AT_own, false, false, true, [](TestLoginServer & server, AccountConnectingWindow &) {
			WireFrame version;
			if (server.receiveFrame(version, &frame))
				server.send("ClientVersionResponseMessage_1_7_1", TestLoginServer::versionAnswer(2));
		}, "AccountWindow", nullptr, nullptr},
		{"another code version", GameWindow::AT_own, false, true, true, [](TestLoginServer & server, AccountConnectingWindow &) { server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62019, std::string(16, 'a'), false)); }, "AccountWindow", nullptr, nullptr},
		{"files to patch", GameWindow::AT_own, true, true, true, [](TestLoginServer & server, AccountConnectingWindow &) { server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, std::string(16, 'a'), false)); }, "PatchWindow", nullptr, nullptr},
		{"cancelled", GameWindow::AT_own, false, false, true, [](TestLoginServer &, AccountConnectingWindow & window) { window.processUiEvent(CrcString("connecting|Cancel"), 1.0f); }, "AccountWindow", nullptr, nullptr},
		{"key code 0", GameWindow::AT_own, false, false, true, [](TestLoginServer &, AccountConnectingWindow &) {
			WindowEvent key;
			key.kind = WindowEvent::K_keyUp;
			key.keyCode = 0;
			WindowManager::handleEvent(key);
		}, "AccountWindow", nullptr, nullptr},
	};
	GameWindow::setAccountName("player@example.com");
	GameWindow::setPassword("pass");
	for (Case const & test : cases)
	{
		WindowManager::removeAllWindows();
		// Only "files to patch" sets the switch. It must be off again after every case, which the
		// check at the end of the loop verifies.
		if (test.forcePatching)
		{
			// The switch is the account window's; that window goes before it looks anything up.
			(new AccountWindow(false))->processUiEvent(CrcString("account|forcePatching"), 1.0f);
			WindowManager::removeAllWindows();
		}
		GameWindow::setAccountType(test.accountType);
		AccountConnectingWindow * const connecting = new AccountConnectingWindow(loopback(m_server.getPort()), loopback(80));
		ASSERT_TRUE(m_server.acceptClient(&frame)) << test.name;
		uint32_t codeVersion = 0;
		if (test.check)
		{
			ASSERT_TRUE(m_server.runCheck(&frame, test.loginAllowed, 0, codeVersion)) << test.name;
			// An account kind of AT_none sends no credentials, so none are waited for.
			if (test.loginAllowed && test.accountType != GameWindow::AT_none)
			{
				TestLoginServer::Credentials credentials;
				ASSERT_TRUE(m_server.receiveCredentials(credentials, &frame)) << test.name;
			}
		}
		test.answer(m_server, *connecting);
		EXPECT_TRUE(pumpUntil([&] { return topName() == test.top; }, &frame)) << test.name << ": " << topName();
		// The window just under the top one, or nullptr when the top window is alone.
		Window const * const next = WindowManager::getTopWindow()->getNext();
		if (test.beneath)
		{
			ASSERT_NE(next, nullptr) << test.name;
			EXPECT_EQ(std::string(next->getName()), test.beneath) << test.name;
		}
		else
		{
			// Only the connecting window may still be on its way out.
			EXPECT_TRUE(next == nullptr || next == connecting) << test.name << ": " << next->getName();
		}
		if (test.noticeText)
		{
			EXPECT_NE(static_cast<NotifyWindow const *>(WindowManager::getTopWindow())->getText().find(test.noticeText), std::string::npos) << test.name;
		}
		EXPECT_FALSE(AccountWindow::takeForcePatch()) << test.name;
	}
}

// A refused port ends in a notice. A trial login then sends account type 3 and no name, password
// or token. At step 4, after the credentials, a login status that refuses logins leaves the
// connecting window on top through 20 frames.
TEST_F(AccountWindowTest, aConnectFailureAndATrialLogin)
{
	new AccountConnectingWindow(loopback(LoopbackServer::findRefusingPort()), loopback(80));
	EXPECT_TRUE(pumpUntil([&] { return topName() == "NotifyWindow"; }, &frame));

	// A trial login sends no name, password or token.
	WindowManager::removeAllWindows();
	GameWindow::setAccountName("player@example.com");
	GameWindow::setPassword("pass");
	GameWindow::setAccountType(GameWindow::AT_trial);
	AccountConnectingWindow * const connecting = new AccountConnectingWindow(loopback(m_server.getPort()), loopback(80));
	ASSERT_TRUE(m_server.acceptClient(&frame));
	uint32_t codeVersion = 0;
	ASSERT_TRUE(m_server.runCheck(&frame, true, 0, codeVersion));
	TestLoginServer::Credentials credentials;
	ASSERT_TRUE(m_server.receiveCredentials(credentials, &frame));
	EXPECT_EQ(credentials.accountType, 3u);
	EXPECT_EQ(credentials.name, "");
	EXPECT_EQ(credentials.password, "");
	EXPECT_EQ(credentials.token, "");
	EXPECT_EQ(connecting->getStep(), 4);
	// A login status at a later step changes nothing.
	ASSERT_TRUE(m_server.send("LoginStatusMessage_1_7_1", TestLoginServer::loginStatus(false, 0)));
	for (int i = 0; i < 20; ++i)
		frame();
	EXPECT_EQ(topName(), "AccountConnectingWindow");
}

// Submits an account creation form after checking the password rules, then checks the request the
// server receives and the windows that follow success.
TEST_F(AccountWindowTest, creationSendsItsFormAndLogsInWithTheNewPassword)
{
	GameWindow::setAccountName("new@example.com");
	AccountCreateWindow * const create = new AccountCreateWindow(loopback(m_server.getPort()), loopback(80), std::string(), std::string(), false);
	// The opt-in starts on. The two toggles turn it off and back on, so the request below carries
	// 1.
	EXPECT_TRUE(create->getBoolean(CrcString("accountCreate|emailOptIn")));
	create->processUiEvent(CrcString("accountCreate|emailOptIn"), 1.0f);
	EXPECT_FALSE(create->getBoolean(CrcString("accountCreate|emailOptIn")));
	create->processUiEvent(CrcString("accountCreate|emailOptIn"), 1.0f);

	auto enter = [&](char const * const command, std::string const & text) {
		create->processUiEvent(CrcString(command), 1.0f);
		m_platform.answerTextInput(text);
	};
	enter("accountCreate|EnterPassword", "abc");
	enter("accountCreate|EnterVerifyPassword", "abc");
	// The passwords match, but "abc" is refused as too short.
	EXPECT_FALSE(create->getBoolean(CrcString("accountCreate|acceptablePassword")));
	enter("accountCreate|EnterFirstName", "Ada");
	enter("accountCreate|EnterLastName", "Lovelace");
	// A password of three characters is refused: nothing is sent.
	create->processUiEvent(CrcString("accountCreate|Submit"), 1.0f);
	EXPECT_EQ(create->getStep(), 0);
	enter("accountCreate|EnterPassword", "abcd");
	EXPECT_TRUE(create->getBoolean(CrcString("accountCreate|acceptablePassword")));
	// "abcd" is acceptable, but it no longer matches the verify field, so the form cannot be
	// submitted until the verify field is typed again.
	EXPECT_FALSE(create->getBoolean(CrcString("accountCreate|canSubmit")));
	enter("accountCreate|EnterVerifyPassword", "abcd");
	EXPECT_TRUE(create->getBoolean(CrcString("accountCreate|canSubmit")));
	EXPECT_EQ(create->getString(CrcString("accountCreate|password")), "****");

	create->processUiEvent(CrcString("accountCreate|Submit"), 1.0f);
	EXPECT_EQ(create->getStep(), 1);
	ASSERT_TRUE(m_server.acceptClient(&frame));
	uint32_t codeVersion = 0;
	ASSERT_TRUE(m_server.runCheck(&frame, true, 0, codeVersion));
	TestLoginServer::AccountCreate request;
	ASSERT_TRUE(m_server.receiveAccountCreate(request, &frame));
	EXPECT_EQ(request.email, "new@example.com");
	EXPECT_EQ(request.firstName, "Ada");
	EXPECT_EQ(request.lastName, "Lovelace");
	EXPECT_EQ(request.password, "abcd");
	EXPECT_EQ(request.gameId, std::string(reinterpret_cast<char const *>(GameWindow::getGameId().getBytes()), 16));
	EXPECT_EQ(request.emailOptIn, 1);
	// The password appears nowhere in the received bytes in plain form.
	EXPECT_EQ(m_server.getReceivedBytes().find("abcd"), std::string::npos);

	ASSERT_TRUE(m_server.send("RequestAccountCreateResponse", TestLoginServer::accountResponse(0, {})));
	ASSERT_TRUE(pumpUntil([&] { return topName() == "NotifyWindow"; }, &frame));
	NotifyWindow const * const notice = static_cast<NotifyWindow const *>(WindowManager::getTopWindow());
	EXPECT_EQ(notice->getTitle(), "Account created");
	// The notice sits above a connecting window, and the new password has become the game window's
	// password.
	ASSERT_NE(notice->getNext(), nullptr);
	EXPECT_EQ(std::string(notice->getNext()->getName()), "AccountConnectingWindow");
	EXPECT_EQ(GameWindow::getPassword(), "abcd");
}

// A name that is not an e-mail address gets its notice after a single frame, before any server
// answer. A valid name is then sent to the server in a recovery request.
TEST_F(AccountWindowTest, recoveryOfANameThatIsNoAddressShowsItsNoticeAtOnce)
{
	GameWindow::setAccountName("not an address");
	new AccountRecoverWindow(loopback(m_server.getPort()));
	frame();
	ASSERT_EQ(topName(), "NotifyWindow");
	EXPECT_EQ(static_cast<NotifyWindow const *>(WindowManager::getTopWindow())->getTitle(), "E-mail address needed");

	WindowManager::removeAllWindows();
	GameWindow::setAccountName("lost@example.com");
	new AccountRecoverWindow(loopback(m_server.getPort()));
	// The first window's connection from its constructor, then the second window's from its
	// constructor and from its first update: only the last one talks.
	for (int connection = 0; connection < 3; ++connection)
		ASSERT_TRUE(m_server.acceptClient(&frame)) << connection;
	uint32_t codeVersion = 0;
	ASSERT_TRUE(m_server.runCheck(&frame, true, 0, codeVersion));
	std::string email;
	ASSERT_TRUE(m_server.receiveAccountRecover(email, &frame));
	EXPECT_EQ(email, "lost@example.com");
	ASSERT_TRUE(m_server.send("AccountRecoverResponse", TestLoginServer::accountResponse(0, {})));
	ASSERT_TRUE(pumpUntil([&] { return topName() == "NotifyWindow"; }, &frame));
	EXPECT_EQ(static_cast<NotifyWindow const *>(WindowManager::getTopWindow())->getTitle(), "Account details sent");
}

namespace AccountWindowTestNamespace
{
	// Builds the configuration text for both servers, whether debug options are on, and the device
	// name under [Config].
	std::string serverConfiguration(uint16_t const authPort, uint16_t const webPort, bool const debugOptions, char const * const device = "unknown")
	{
		return "[ClientProject/GameWindow]\nauthServerAddress=127.0.0.1\nauthServerPort=" + std::to_string(authPort) + "\nwebServerAddress=127.0.0.1\nwebServerPort=" + std::to_string(webPort) + "\nsupportDebugOptions=" + (debugOptions ? "true" : "false") + "\n[Config]\ndevice=" + device + "\n";
	}
}

// Checks what a web status text does to the service check and the retry delay, and which mix of
// web and login answers leads to which status and delay.
TEST_F(AccountWindowTest, theServiceCheckWaitsAndRetriesAsTheServersAnswer)
{
	std::string const closing("Dear players: this game is NO LONGER IN SERVICE. Thank you!");
	// The responder answers twice, once for the first check and once for the retry triggered by
	// the touch.
	TestHttpResponder web("200 OK", closing, 2);
	restart(serverConfiguration(m_server.getPort(), web.getPort(), false));
	AccountWindow * account = new AccountWindow(false);
	// Step 7 is where the window waits for its retry timer.
	ASSERT_TRUE(pumpUntil([&] { return account->getStep() == 7; }, &frame));
	EXPECT_EQ(account->getStatus(), AccountWindow::S_updateRequired);
	EXPECT_EQ(account->getServerStatus(), closing);
	EXPECT_EQ(account->getRetryTimer().getExpireTime(), ClientGameConfig::getAccountWindowLongDelay());
	// A touch while waiting retries at the next frame.
	WindowEvent touch;
	touch.kind = WindowEvent::K_touchBegan;
	WindowManager::handleEvent(touch);
	touch.kind = WindowEvent::K_touchEnded;
	WindowManager::handleEvent(touch);
	frame();
	// The touch ended the wait: by the next frame the window has left step 7.
	EXPECT_NE(account->getStep(), 7);
	ASSERT_TRUE(pumpUntil([&] { return account->getStep() == 7; }, &frame));
	EXPECT_EQ(web.finish().size(), 2u);

	// A short text never ends the service; without debug options a web server that fails
	// means waiting the retry delay, without a word to the login server.
	struct Case
	{
		char const * name;
		bool debugOptions;
		bool webAnswers;
		bool loginAnswers;
		bool loginAllowed;
		int32 status;
		float delay;
	};
	Case const cases[] = {
		{"web refused, no debug options", false, false, true, true, AccountWindow::S_contactingServer, ClientGameConfig::getAccountWindowShortDelay()},
		{"login refused by the server", true, true, true, false, AccountWindow::S_serverDown, ClientGameConfig::getAccountWindowLongDelay()},
		{"every login address failing", true, true, false, true, AccountWindow::S_serverDown, ClientGameConfig::getAccountWindowShortDelay()},
	};
	for (Case const & test : cases)
	{
		WindowManager::removeAllWindows();
		// The responder is told to answer once when the case wants a web answer and never
		// otherwise; in that case a refusing port is configured instead.
		TestHttpResponder status("200 OK", "NO LONGER", test.webAnswers ? 1 : 0);
		uint16_t const webPort = test.webAnswers ? status.getPort() : LoopbackServer::findRefusingPort();
		uint16_t const loginPort = test.loginAnswers ? m_server.getPort() : LoopbackServer::findRefusingPort();
		restart(serverConfiguration(loginPort, webPort, test.debugOptions));
		account = new AccountWindow(false);
		// The login server sees a connection only when both servers answer, so only then is the
		// check run from here.
		if (test.loginAnswers && test.webAnswers)
		{
			ASSERT_TRUE(m_server.acceptClient(&frame)) << test.name;
			uint32_t codeVersion = 0;
			ASSERT_TRUE(m_server.runCheck(&frame, test.loginAllowed, 0, codeVersion)) << test.name;
		}
		ASSERT_TRUE(pumpUntil([&] { return account->getStep() == 7; }, &frame)) << test.name << ": step " << account->getStep();
		EXPECT_EQ(account->getStatus(), test.status) << test.name;
		EXPECT_EQ(account->getRetryTimer().getExpireTime(), test.delay) << test.name;
		if (test.webAnswers)
		{
			EXPECT_EQ(account->getServerStatus(), "NO LONGER") << test.name;
		}
	}
}

// The server reports a kind in its check, and the device in the configuration decides which
// account kind that becomes. For example, kinds 3 and 4 become AT_trial on "unknown" but AT_none
// on "nacl". An own account logs in automatically only when it is automatic and the password is
// remembered. Kind 1 and kind 4 on "unknown" need only the automatic flag, and kinds 2 and 3 never
// log in automatically here.
TEST_F(AccountWindowTest, theReportedAccountKindDecidesTheKindAndTheAutomaticLogin)
{
	struct Case
	{
		char const * device;
		uint8_t reported;
		bool automatic;
		// With "rememberPassword" and the password of the last run, or neither.
		bool remembered;
		int32 kind;
		char const * top;
	};
	Case const cases[] = {
		{"unknown", 0, true, true, GameWindow::AT_own, "AccountConnectingWindow"},
		{"unknown", 0, false, true, GameWindow::AT_own, "AccountWindow"},
		{"unknown", 0, true, false, GameWindow::AT_own, "AccountWindow"},
		{"unknown", 1, true, true, GameWindow::AT_facebook, "AccountConnectingWindow"},
		{"unknown", 1, true, false, GameWindow::AT_facebook, "AccountConnectingWindow"},
		{"unknown", 1, false, false, GameWindow::AT_facebook, "AccountWindow"},
		{"unknown", 2, true, true, GameWindow::AT_google, "AccountWindow"},
		{"unknown", 3, true, true, GameWindow::AT_trial, "AccountWindow"},
		{"unknown", 3, true, false, GameWindow::AT_trial, "AccountWindow"},
		{"unknown", 4, true, true, GameWindow::AT_trial, "AccountConnectingWindow"},
		{"unknown", 4, true, false, GameWindow::AT_trial, "AccountConnectingWindow"},
		{"unknown", 4, false, true, GameWindow::AT_trial, "AccountWindow"},
		{"nacl", 0, true, true, GameWindow::AT_own, "AccountConnectingWindow"},
		{"nacl", 0, true, false, GameWindow::AT_own, "AccountWindow"},
		{"nacl", 3, true, true, GameWindow::AT_none, "AccountWindow"},
		{"nacl", 4, true, true, GameWindow::AT_none, "AccountWindow"},
		{"nacl", 4, true, false, GameWindow::AT_none, "AccountWindow"},
		{"flash", 0, true, true, GameWindow::AT_own, "AccountConnectingWindow"},
		{"flash", 1, true, false, GameWindow::AT_facebook, "AccountConnectingWindow"},
		{"flash", 3, true, false, GameWindow::AT_none, "AccountWindow"},
	};
	for (Case const & test : cases)
	{
		std::string const name = std::string(test.device) + " reports " + std::to_string(test.reported) + (test.automatic ? " automatic" : "") + (test.remembered ? " remembered" : "");
		WindowManager::removeAllWindows();
		restart(serverConfiguration(m_server.getPort(), LoopbackServer::findRefusingPort(), true, test.device));
		// A remembered password logs in without input; without it the name alone does not.
		GameWindow::setAccountName("player@example.com");
		GameWindow::setRememberPassword(test.remembered);
		GameWindow::setPassword(test.remembered ? "remembered" : "");
		AccountWindow * const account = new AccountWindow(test.automatic);
		// "remembered" has 10 characters, so the label shows 10 asterisks.
		EXPECT_EQ(account->getString(CrcString("account|password")), test.remembered ? "**********" : "Enter your password") << name;
		ASSERT_TRUE(m_server.acceptClient(&frame)) << name;
		uint32_t codeVersion = 0;
		ASSERT_TRUE(m_server.runCheck(&frame, true, test.reported, codeVersion)) << name;
		// An automatic login ends the account window.
		ASSERT_TRUE(pumpUntil([&] { return !isOpen(account) || account->getStep() == 6; }, &frame)) << name;
		frame();
		EXPECT_EQ(GameWindow::getAccountType(), test.kind) << name;
		EXPECT_EQ(topName(), test.top) << name;
		// The connecting window's own connection, taken so that the next check finds its own.
		if (std::string(test.top) == "AccountConnectingWindow")
		{
			ASSERT_TRUE(m_server.acceptClient(&frame)) << name;
		}
	}
}

namespace AccountWindowTestNamespace
{
	// A Google sign-in that waits for the test to say it ended.
	class GoogleSignIn : public GoogleAuthInterface::Implementation
	{
	public:
		void login() override { ++logins; }
		std::string const & getAccessToken() override { return token; }

		int logins = 0;
		std::string token = "google-code-0042";
	};
}

// Reports the Google kind in the check. An automatic window asks for a sign-in once and waits on
// the account window. Only the login event then opens the connecting window, which sends account
// type 2 with the token and no name or password.
TEST_F(AccountWindowTest, anAutomaticGoogleLoginWaitsForTheSignInAndSendsItsToken)
{
	GoogleSignIn google;
	GoogleAuthInterface::install(&google);
	struct Case
	{
		char const * name;
		bool automatic;
		int logins;
		char const * top;
	};
	Case const cases[] = {
		{"automatic", true, 1, "AccountConnectingWindow"},
		// A sign-in nobody asked for opens nothing.
		{"not automatic", false, 0, "AccountWindow"},
	};
	for (Case const & test : cases)
	{
		WindowManager::removeAllWindows();
		google.logins = 0;
		GameWindow::setAccountName("player@example.com");
		AccountWindow * const account = new AccountWindow(test.automatic);
		ASSERT_TRUE(m_server.acceptClient(&frame)) << test.name;
		uint32_t codeVersion = 0;
		ASSERT_TRUE(m_server.runCheck(&frame, true, GameWindow::AT_google, codeVersion)) << test.name;
		ASSERT_TRUE(pumpUntil([&] { return account->getStep() == 6; }, &frame)) << test.name;
		frame();
		EXPECT_EQ(GameWindow::getAccountType(), GameWindow::AT_google) << test.name;
		EXPECT_EQ(google.logins, test.logins) << test.name;
		EXPECT_EQ(topName(), "AccountWindow") << test.name;

		// Fires the sign-in's end. In the non-automatic case nothing requested it, and the account
		// window stays on top.
		GoogleAuthInterface::Events::login().fire(ClientBridge::getLocalEventContext());
		frame();
		ASSERT_EQ(topName(), test.top) << test.name;
		if (std::string(test.top) != "AccountConnectingWindow")
			continue;

		// The connecting window logs in with the sign-in's token alone.
		ASSERT_TRUE(m_server.acceptClient(&frame)) << test.name;
		ASSERT_TRUE(m_server.runCheck(&frame, true, GameWindow::AT_google, codeVersion)) << test.name;
		TestLoginServer::Credentials credentials;
		ASSERT_TRUE(m_server.receiveCredentials(credentials, &frame)) << test.name;
		EXPECT_EQ(credentials.accountType, 2u);
		EXPECT_EQ(credentials.name, "");
		EXPECT_EQ(credentials.password, "");
		EXPECT_EQ(credentials.token, "google-code-0042");
	}
}

// The listener serves as both web and login server, so any connection at all shows up in
// servers.accept.
TEST_F(AccountWindowTest, tooLittleFreeDiskSpaceMeansStatusZeroAndNoServerAtAll)
{
	// The web and the login server in one listener, which nothing may reach while the disk
	// is nearly full.
	LoopbackServer servers;
	int64 const minimum = ClientGameConfig::getMinimumFreeDiskSpace();
	struct Case
	{
		char const * name;
		int64 freeSpace;
		int32 status;
	};
	Case const cases[] = {
		{"nothing free", 0, AccountWindow::S_freeDiskLow},
		{"one byte short", minimum - 1, AccountWindow::S_freeDiskLow},
		// Last, as its window's connections would reach the listener after it.
		{"the minimum", minimum, AccountWindow::S_contactingServer},
	};
	for (Case const & test : cases)
	{
		WindowManager::removeAllWindows();
		restart(serverConfiguration(servers.getPort(), servers.getPort(), true));
		// Free space below the minimum gives S_freeDiskLow: 0 bytes and minimum - 1 do, while
		// exactly the minimum does not.
		m_platform.freeDiskSpace = test.freeSpace;
		// Not even a remembered password with automatic login reaches a server.
		GameWindow::setAccountName("player@example.com");
		GameWindow::setRememberPassword(true);
		GameWindow::setPassword("remembered");
		AccountWindow * const account = new AccountWindow(true);
		EXPECT_EQ(account->getStatus(), test.status) << test.name;
		bool const low = test.status == AccountWindow::S_freeDiskLow;
		EXPECT_EQ(account->getBoolean(CrcString("account|freeDiskLow")), low) << test.name;
		EXPECT_EQ(account->getBoolean(CrcString("account|contactingServer")), !low) << test.name;
		if (!low)
		{
			bool contacted = false;
			// contacted stays true once any connection has been accepted, so a later empty poll
			// cannot undo it.
			EXPECT_TRUE(pumpUntil([&] { return contacted = contacted || servers.accept(0) != nullptr; }, &frame)) << test.name;
			continue;
		}
		for (int i = 0; i < 50; ++i)
			frame();
		EXPECT_EQ(account->getStep(), 6) << test.name;
		EXPECT_EQ(account->getStatus(), AccountWindow::S_freeDiskLow) << test.name;
		EXPECT_EQ(topName(), "AccountWindow") << test.name;
		// After 50 frames the window rests at step 6, and no connection ever reached the listener.
		EXPECT_EQ(servers.accept(0), nullptr) << test.name;
	}
}

// Without debug options, EnterServerAddress opens no text input, leaves the shown address as it
// was, and keeps the login host at 127.0.0.1. With them, the typed host becomes the login server's
// address.
TEST_F(AccountWindowTest, theServerAddressIsTypedOnlyWithDebugOptions)
{
	for (bool const debugOptions : {false, true})
	{
		WindowManager::removeAllWindows();
		restart(serverConfiguration(LoopbackServer::findRefusingPort(), LoopbackServer::findRefusingPort(), debugOptions));
		AccountWindow * const account = new AccountWindow(false);
		EXPECT_EQ(account->getBoolean(CrcString("account|supportDebugOptions")), debugOptions);
		std::string const shown = account->getString(CrcString("account|serverAddress"));
		account->processUiEvent(CrcString("account|EnterServerAddress"), 1.0f);
		EXPECT_EQ(account->isTextInputPending(), debugOptions) << debugOptions;
		EXPECT_EQ(m_platform.textInputActive, debugOptions) << debugOptions;
		if (debugOptions)
			m_platform.answerTextInput("elsewhere.example:7001");
		EXPECT_EQ(account->getString(CrcString("account|serverAddress")), debugOptions ? "elsewhere.example:7001" : shown) << debugOptions;
		EXPECT_EQ(GameWindow::getAuthServerAddress(), debugOptions ? "elsewhere.example" : "127.0.0.1") << debugOptions;
	}
}

TEST_F(AccountWindowTest, aQuickAccountOfTheSameNameKeepsThePassword)
{
	struct Case
	{
		char const * quickName;
		bool keeps;
	};
	Case const cases[] = {
		{"player@example.com", true},
		{"Player@example.com", false},
		{"other@example.com", false},
		{"", false},
	};
	for (Case const & test : cases)
	{
		WindowManager::removeAllWindows();
		GameWindow::setAccountName("player@example.com");
		GameWindow::setRememberPassword(true);
		GameWindow::setPassword("pass");
		GameWindow::setQuickAccountName(2, test.quickName);
		AccountWindow * const account = new AccountWindow(false);
		account->processUiEvent(CrcString("account|QuickAccount_2"), 1.0f);
		EXPECT_EQ(GameWindow::getAccountName(), test.quickName) << test.quickName;
		EXPECT_EQ(GameWindow::getPassword(), test.keeps ? "pass" : "") << test.quickName;
		EXPECT_EQ(GameWindow::getRememberPassword(), test.keeps) << test.quickName;
		EXPECT_EQ(account->getString(CrcString("account|password")), test.keeps ? "****" : "Enter your password") << test.quickName;
	}
}

namespace AccountWindowTestNamespace
{
	// The look-ups of the resolver's worker threads, every name answered with 127.0.0.1.
	std::mutex s_lookUpMutex;
	std::vector<std::string> s_lookUps;

	// Only the record of the host name needs the lock. The answer is written into this call's own
	// result.
	void recordingLookUp(std::string const & hostName, AsyncDnsResolver::Result & result)
	{
		{
			std::lock_guard<std::mutex> const lock(s_lookUpMutex);
			s_lookUps.push_back(hostName);
		}
		result.ipv4Addresses.push_back(cg_loopbackIpv4);
	}

	// Swaps the list out under the lock, so that each call returns only the look-ups made since
	// the last one and leaves the list empty.
	std::vector<std::string> takeLookUps()
	{
		std::lock_guard<std::mutex> const lock(s_lookUpMutex);
		std::vector<std::string> lookUps;
		lookUps.swap(s_lookUps);
		return lookUps;
	}
}

// The same host for the web and login servers is looked up once. Two different hosts are each
// looked up once, the web host first. Either way the login address ends up as loopback at the
// configured port, since every name resolves to 127.0.0.1.
TEST_F(AccountWindowTest, aLoginHostEqualToTheWebHostIsNotLookedUpAgain)
{
	struct Case
	{
		char const * webHost;
		char const * loginHost;
		std::vector<std::string> lookUps;
	};
	Case const cases[] = {
		{"servers.example", "servers.example", {"servers.example"}},
		{"web.example", "login.example", {"web.example", "login.example"}},
	};
	AsyncDnsResolver::setLookUpFunction(&recordingLookUp);
	for (Case const & test : cases)
	{
		WindowManager::removeAllWindows();
		restart(std::string("[ClientProject/GameWindow]\nauthServerAddress=") + test.loginHost + "\nauthServerPort=" + std::to_string(m_server.getPort()) + "\nwebServerAddress=" + test.webHost + "\nwebServerPort=" + std::to_string(LoopbackServer::findRefusingPort()) + "\nsupportDebugOptions=true\n");
		// Discards the look-ups made while restarting, so that only the account window's look-ups
		// are compared.
		takeLookUps();
		AccountWindow * const account = new AccountWindow(false);
		ASSERT_TRUE(m_server.acceptClient(&frame)) << test.loginHost;
		uint32_t codeVersion = 0;
		ASSERT_TRUE(m_server.runCheck(&frame, true, 0, codeVersion)) << test.loginHost;
		ASSERT_TRUE(pumpUntil([&] { return account->getStep() == 6; }, &frame)) << test.loginHost;
		AsyncDnsResolver::waitForLookUps(5000);
		EXPECT_EQ(takeLookUps(), test.lookUps) << test.loginHost;
		EXPECT_EQ(account->getCurrentLoginAddress(), loopback(m_server.getPort())) << test.loginHost;
	}
}

// Steps the connecting window through its four stages and sends answers that are out of turn at
// each one, checking that they change nothing.
TEST_F(AccountWindowTest, theConnectingWindowNamesItsStepsAndIgnoresAnswersOutOfTurn)
{
	GameWindow::setAccountName("player@example.com");
	GameWindow::setPassword("pass");
	AccountConnectingWindow * const connecting = new AccountConnectingWindow(loopback(m_server.getPort()), loopback(80));
	auto status = [&] { return connecting->getString(CrcString("connecting|status")); };
	EXPECT_EQ(status(), "Resolving");
	ASSERT_TRUE(m_server.acceptClient(&frame));
	EXPECT_EQ(connecting->getStep(), 1);
	EXPECT_EQ(status(), "Resolving");

	// The version goes out: a login status before its answer is ignored.
	WireFrame received;
	ASSERT_TRUE(m_server.receiveFrame(received, &frame));
	ASSERT_EQ(received.type, wireTypeId("ClientVersionMessage_0001"));
	// Step 2 shows "Connecting". A login status sent before the version answer is ignored, and
	// version answer 1 lets the window go on to the device report.
	ASSERT_TRUE(pumpUntil([&] { return connecting->getStep() == 2; }, &frame));
	EXPECT_EQ(status(), "Connecting");
	ASSERT_TRUE(m_server.send("LoginStatusMessage_1_7_1", TestLoginServer::loginStatus(true, 0)));
	ASSERT_TRUE(m_server.send("ClientVersionResponseMessage_1_7_1", TestLoginServer::versionAnswer(1)));
	ASSERT_TRUE(m_server.receiveFrame(received, &frame));
	ASSERT_EQ(received.type, wireTypeId("DeviceInfoMessage_0006"));
	EXPECT_EQ(connecting->getStep(), 3);
	EXPECT_EQ(status(), "Authenticating");

	// After the device report neither a second version answer nor an update requirement
	// changes anything: the next thing sent is the credentials.
	ASSERT_TRUE(m_server.send("ClientVersionResponseMessage_1_7_1", TestLoginServer::versionAnswer(1)));
	ASSERT_TRUE(m_server.send("ClientVersionResponseMessage_1_7_1", TestLoginServer::versionAnswer(2)));
	ASSERT_TRUE(m_server.send("LoginStatusMessage_1_7_1", TestLoginServer::loginStatus(true, 0)));
	TestLoginServer::Credentials credentials;
	ASSERT_TRUE(m_server.receiveCredentials(credentials, &frame));
	EXPECT_EQ(connecting->getStep(), 4);
	// At step 4, once the credentials are sent, the status text is empty.
	EXPECT_EQ(status(), "");

	// And after the credentials nothing but the answer counts.
	ASSERT_TRUE(m_server.send("ClientVersionResponseMessage_1_7_1", TestLoginServer::versionAnswer(1)));
	ASSERT_TRUE(m_server.send("ClientVersionResponseMessage_1_7_1", TestLoginServer::versionAnswer(2)));
	ASSERT_TRUE(m_server.send("LoginStatusMessage_1_7_1", TestLoginServer::loginStatus(false, 0)));
	ASSERT_TRUE(m_server.send("LoginStatusMessage_1_7_1", TestLoginServer::loginStatus(true, 0)));
	ASSERT_TRUE(m_server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, std::string(16, 'b'), false)));
	ASSERT_TRUE(pumpUntil([&] { return topName() == "IntroCutsceneWindow"; }, &frame));
	// After the intro opens, the only frames left from the client are time sync requests.
	while (m_server.getPeer().receiveFrame(received, 0))
		EXPECT_EQ(received.type, wireTypeId("TimeSyncRequest"));
}

TEST_F(AccountWindowTest, overIpv6BothConnectionsGetTheNat64Prefix)
{
	// The well-known NAT64 prefix 64:ff9b::/96 in front of 127.0.0.1.
	std::array<unsigned char, 16> const ipv6 = {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0, 0x7f, 0x00, 0x00, 0x01};
	struct Case
	{
		char const * name;
		NetworkAddress address;
		std::vector<uint8> prefix;
	};
	Case const cases[] = {
		{"IPv6", NetworkAddress(ipv6, LoopbackServer::findRefusingPort()), std::vector<uint8>(ipv6.begin(), ipv6.begin() + 12)},
		{"IPv4", loopback(LoopbackServer::findRefusingPort()), std::vector<uint8>()},
	};
	for (Case const & test : cases)
	{
		WindowManager::removeAllWindows();
		auto const countNat64 = [&] {
			std::vector<std::string> const & lines = m_errors.informations();
			return std::count_if(lines.begin(), lines.end(), [](std::string const & line) { return line.find("using nat64") != std::string::npos; });
		};
		auto const before = countNat64();
		AccountConnectingWindow * const connecting = new AccountConnectingWindow(test.address, loopback(80));
		// The login connection and the session's zone connection must both carry the same prefix,
		// and an IPv4 address gives both an empty prefix.
		std::shared_ptr<UserAuthConnection> const login = connecting->getLoginConnection();
		std::shared_ptr<DynamicData> const session = connecting->getSession();
		frame();
		EXPECT_EQ(login->getNat64Prefix(), test.prefix) << test.name;
		EXPECT_EQ(session->getZoneConnection()->getNat64Prefix(), test.prefix) << test.name;
		// Each IPv6 window logs exactly one "using nat64" line, and an IPv4 window logs none.
		EXPECT_EQ(countNat64() - before, test.prefix.empty() ? 0 : 1) << test.name;
	}
}

TEST_F(AccountWindowTest, whileTheRequestIsUnderWayTouchesReachTheWaitingPageFirst)
{
	// A waiting page with buttons where the form has its own: the account page, whose
	// commands mean nothing to the creation window.
	m_kit.writeFile(AccountCreateWindow::cms_waitingPageName, ClientGameKitFiles::makeAccountPage());
	restart(serverConfiguration(m_server.getPort(), LoopbackServer::findRefusingPort(), true));
	GameWindow::setAccountName("new@example.com");
	GameWindow::setPassword("abcd");
	AccountCreateWindow * const create = new AccountCreateWindow(loopback(m_server.getPort()), loopback(80), "Ada", "Lovelace", false);
	create->processUiEvent(CrcString("accountCreate|EnterVerifyPassword"), 1.0f);
	m_platform.answerTextInput("abcd");
	ASSERT_TRUE(create->getBoolean(CrcString("accountCreate|canSubmit")));

	std::shared_ptr<UiControl> const optIn = create->getPage()->findControl(CrcString("EmailOptIn"));
	ASSERT_NE(optIn, nullptr);
	IntRectangle const place = optIn->getPageRectangle();
	std::shared_ptr<UiControl> const beneath = create->getWaitingPage()->findControl(CrcString("Create"));
	ASSERT_NE(beneath, nullptr);
	// The waiting page's "Create" control covers the centre of the opt-in control, so a tap there
	// reaches both pages.
	ASSERT_TRUE(beneath->getPageRectangle().contains((place.getX0() + place.getX1()) / 2, (place.getY0() + place.getY1()) / 2));
	auto const tap = [&] {
		WindowEvent touch;
		touch.kind = WindowEvent::K_touchBegan;
		touch.x = (place.getX0() + place.getX1()) / 2;
		touch.y = (place.getY0() + place.getY1()) / 2;
		WindowManager::handleEvent(touch);
		touch.kind = WindowEvent::K_touchEnded;
		WindowManager::handleEvent(touch);
	};

	// On the form alone the tap toggles the opt-in.
	tap();
	EXPECT_FALSE(create->getBoolean(CrcString("accountCreate|emailOptIn")));
	create->processUiEvent(CrcString("accountCreate|Submit"), 1.0f);
	ASSERT_NE(create->getStep(), 0);
	// With the request under way the waiting page takes the tap. Its command means nothing to the
	// creation window, so the opt-in stays off and the creation window stays on top.
	tap();
	EXPECT_FALSE(create->getBoolean(CrcString("accountCreate|emailOptIn")));
	EXPECT_EQ(topName(), "AccountCreateWindow");
}

TEST_F(AccountWindowTest, aCreationWithoutASuccessNoticeLogsInAtOnce)
{
	// A notify table without "accountcreate_success": the success comes without a notice.
	DataFileBuilder table;
	table.form("NOTT").form("0002").chunk("DFLT").str("default").str("Sorry").str("Something went wrong.").end().end().end();
	// The restart below makes the client read this replacement notify table.
	m_kit.writeFile("system/notify_table.xml", table.toIff());
	restart(serverConfiguration(m_server.getPort(), LoopbackServer::findRefusingPort(), true));
	GameWindow::setAccountName("new@example.com");
	GameWindow::setPassword("old password");
	AccountCreateWindow * const create = new AccountCreateWindow(loopback(m_server.getPort()), loopback(80), "Ada", "Lovelace", false);
	create->processUiEvent(CrcString("accountCreate|EnterPassword"), 1.0f);
	m_platform.answerTextInput("abcd");
	create->processUiEvent(CrcString("accountCreate|EnterVerifyPassword"), 1.0f);
	m_platform.answerTextInput("abcd");
	create->processUiEvent(CrcString("accountCreate|Submit"), 1.0f);
	ASSERT_TRUE(m_server.acceptClient(&frame));
	uint32_t codeVersion = 0;
	ASSERT_TRUE(m_server.runCheck(&frame, true, 0, codeVersion));
	TestLoginServer::AccountCreate request;
	ASSERT_TRUE(m_server.receiveAccountCreate(request, &frame));
	ASSERT_TRUE(m_server.send("RequestAccountCreateResponse", TestLoginServer::accountResponse(0, {})));
	ASSERT_TRUE(pumpUntil([&] { return topName() == "AccountConnectingWindow"; }, &frame));
	// The new password replaces "old password", and the connecting window then logs in with it.
	EXPECT_EQ(GameWindow::getPassword(), "abcd");

	// The connecting window logs in with the new password.
	ASSERT_TRUE(m_server.acceptClient(&frame));
	ASSERT_TRUE(m_server.runCheck(&frame, true, 0, codeVersion));
	TestLoginServer::Credentials credentials;
	ASSERT_TRUE(m_server.receiveCredentials(credentials, &frame));
	EXPECT_EQ(credentials.name, "new@example.com");
	EXPECT_EQ(credentials.password, "abcd");
}
