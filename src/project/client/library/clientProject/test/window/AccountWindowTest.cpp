#include "WindowTestKit.h"

#include "shared/game/DynamicData.h"
#include "shared/window/AccountConnectingWindow.h"
#include "shared/window/AccountCreateWindow.h"
#include "shared/window/AccountRecoverWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/standIn/CutsceneWindow.h"
#include "shared/window/standIn/IntroCutsceneWindow.h"

#include "shared/network/AsyncDnsResolver.h"

#include "clientTestSupport/TestHttpResponder.h"
#include "clientTestSupport/TestLoginServer.h"
#include "testSupport/RsaTestKeyPair.h"

#include <functional>
#include <string>
#include <vector>

using namespace WindowTestKit;

namespace AccountWindowTestNamespace
{
	RsaTestKeyPair & getKeys()
	{
		static RsaTestKeyPair keys(2048);
		return keys;
	}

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
			m_kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), getKeys().getPublicKeyDer());
			CutsceneWindow::install(&m_cutscenes);
			start("[ClientProject/GameWindow]\nauthServerAddress=127.0.0.1\nauthServerPort=" + std::to_string(m_server.getPort()) + "\nwebServerAddress=127.0.0.1\nwebServerPort=" + std::to_string(LoopbackServer::findRefusingPort()) + "\nsupportDebugOptions=true\n");
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			CutsceneWindow::install(nullptr);
			WindowFixture::TearDown();
		}

		static void frame()
		{
			AsyncDnsResolver::deliverAnswers();
			WindowManager::alter(0.01f);
		}

		static std::string topName()
		{
			Window const * const top = WindowManager::getTopWindow();
			return top ? top->getName() : std::string();
		}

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

TEST_F(AccountWindowTest, theCheckAllowsLoginsAndTheLoginOpensTheIntroWithTheSession)
{
	AccountWindow * const account = new AccountWindow(false);
	EXPECT_EQ(account->getStatus(), AccountWindow::S_contactingServer);

	// The web server refuses; with debug options the check reaches the login server at the
	// status server's address.
	ASSERT_TRUE(m_server.acceptClient(&frame)) << [&] { std::string all; for (auto const & l : m_errors.informations()) all += l + "\n"; for (auto const & l : m_errors.warnings()) all += "W " + l + "\n"; return all; }();
	uint32_t codeVersion = 0;
	ASSERT_TRUE(m_server.runCheck(&frame, true, 0, codeVersion));
	EXPECT_EQ(codeVersion, 62020u);
	ASSERT_TRUE(pumpUntil([&] { return account->getStep() == 6; }, &frame));
	EXPECT_EQ(account->getStatus(), AccountWindow::S_loginAllowed);
	EXPECT_TRUE(account->getBoolean(CrcString("account|loginAllowed")));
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
	EXPECT_EQ(account->getString(CrcString("account|password")), "***********");
	EXPECT_TRUE(account->getBoolean(CrcString("account|loginCredentialsValid")));

	account->processUiEvent(CrcString("account|Login"), 1.0f);
	EXPECT_TRUE(account->isTransitioning());
	frame();
	ASSERT_EQ(topName(), "AccountConnectingWindow");
	AccountConnectingWindow * const connecting = static_cast<AccountConnectingWindow *>(WindowManager::getTopWindow());
	EXPECT_EQ(connecting->getString(CrcString("connecting|status")), "Resolving");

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
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(session->getLoginId().getBytes()), 16), credentials.loginId);

	std::string const accountId("0123456789abcdef", 16);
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
	account->processUiEvent(CrcString("account|QuickAccount_1"), 1.0f);
	EXPECT_EQ(GameWindow::getAccountName(), "second@example.com");
	EXPECT_EQ(GameWindow::getPassword(), "");
	EXPECT_FALSE(GameWindow::getRememberPassword());

	struct Case
	{
		char const * typed;
		std::string shown;
	};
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
	uint32_t noticeId(char const * const name)
	{
		return wireTypeId(name);
	}

	NetworkAddress loopback(uint16_t const port)
	{
		return NetworkAddress(cg_loopbackIpv4, port);
	}
}

TEST_F(AccountWindowTest, everyEndingOfTheConnectingWindowOpensItsWindow)
{
	struct Case
	{
		char const * name;
		int32 accountType;
		// What the server does once it has the credentials (or, without a check, at once).
		std::function<void(TestLoginServer &)> answer;
		bool check;
		bool loginAllowed;
		char const * top;
		char const * beneath;
	};
	Case const cases[] = {
		{"unknown account", GameWindow::AT_own, [](TestLoginServer & server) { server.send("UserAuthenticateFailure", TestLoginServer::authenticateFailure(noticeId("auth_fail_account_not_found"), {})); }, true, true, "AccountCreateWindow", nullptr},
		{"a failure the server names", GameWindow::AT_own, [](TestLoginServer & server) { server.send("UserAuthenticateFailure", TestLoginServer::authenticateFailure(noticeId("inventory_full"), {{"%CURRENT%", "7"}})); }, true, true, "NotifyWindow", "AccountWindow"},
		{"logins refused", GameWindow::AT_own, [](TestLoginServer &) {}, true, false, "AccountWindow", nullptr},
		{"dropped after the credentials", GameWindow::AT_own, [](TestLoginServer & server) { server.getPeer().close(); }, true, true, "NotifyWindow", "AccountWindow"},
		{"dropped before the version answer", GameWindow::AT_own, [](TestLoginServer & server) { server.getPeer().close(); }, false, true, "NotifyWindow", "AccountWindow"},
		{"no credentials for the kind", GameWindow::AT_none, [](TestLoginServer &) {}, true, true, "AccountWindow", nullptr},
	};
	GameWindow::setAccountName("player@example.com");
	GameWindow::setPassword("pass");
	for (Case const & test : cases)
	{
		WindowManager::removeAllWindows();
		GameWindow::setAccountType(test.accountType);
		new AccountConnectingWindow(loopback(m_server.getPort()), loopback(80));
		ASSERT_TRUE(m_server.acceptClient(&frame)) << test.name;
		uint32_t codeVersion = 0;
		if (test.check)
		{
			ASSERT_TRUE(m_server.runCheck(&frame, test.loginAllowed, 0, codeVersion)) << test.name;
			if (test.loginAllowed && test.accountType != GameWindow::AT_none)
			{
				TestLoginServer::Credentials credentials;
				ASSERT_TRUE(m_server.receiveCredentials(credentials, &frame)) << test.name;
			}
		}
		test.answer(m_server);
		EXPECT_TRUE(pumpUntil([&] { return topName() == test.top; }, &frame)) << test.name << ": " << topName();
		if (test.beneath)
		{
			ASSERT_NE(WindowManager::getTopWindow()->getNext(), nullptr) << test.name;
			EXPECT_EQ(std::string(WindowManager::getTopWindow()->getNext()->getName()), test.beneath) << test.name;
		}
	}
}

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

TEST_F(AccountWindowTest, creationSendsItsFormAndLogsInWithTheNewPassword)
{
	GameWindow::setAccountName("new@example.com");
	AccountCreateWindow * const create = new AccountCreateWindow(loopback(m_server.getPort()), loopback(80), std::string(), std::string(), false);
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
	EXPECT_FALSE(create->getBoolean(CrcString("accountCreate|acceptablePassword")));
	enter("accountCreate|EnterFirstName", "Ada");
	enter("accountCreate|EnterLastName", "Lovelace");
	// A password of three characters is refused: nothing is sent.
	create->processUiEvent(CrcString("accountCreate|Submit"), 1.0f);
	EXPECT_EQ(create->getStep(), 0);
	enter("accountCreate|EnterPassword", "abcd");
	EXPECT_TRUE(create->getBoolean(CrcString("accountCreate|acceptablePassword")));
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
	EXPECT_EQ(m_server.getReceivedBytes().find("abcd"), std::string::npos);

	ASSERT_TRUE(m_server.send("RequestAccountCreateResponse", TestLoginServer::accountResponse(0, {})));
	ASSERT_TRUE(pumpUntil([&] { return topName() == "NotifyWindow"; }, &frame));
	NotifyWindow const * const notice = static_cast<NotifyWindow const *>(WindowManager::getTopWindow());
	EXPECT_EQ(notice->getTitle(), "Account created");
	ASSERT_NE(notice->getNext(), nullptr);
	EXPECT_EQ(std::string(notice->getNext()->getName()), "AccountConnectingWindow");
	EXPECT_EQ(GameWindow::getPassword(), "abcd");
}

TEST_F(AccountWindowTest, recoveryOfANameThatIsNoAddressShowsItsNoticeAtOnce)
{
	GameWindow::setAccountName("not an address");
	new AccountRecoverWindow(loopback(m_server.getPort()));
	frame();
	ASSERT_EQ(topName(), "NotifyWindow");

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
	std::string serverConfiguration(uint16_t const authPort, uint16_t const webPort, bool const debugOptions, char const * const device = "unknown")
	{
		return "[ClientProject/GameWindow]\nauthServerAddress=127.0.0.1\nauthServerPort=" + std::to_string(authPort) + "\nwebServerAddress=127.0.0.1\nwebServerPort=" + std::to_string(webPort) + "\nsupportDebugOptions=" + (debugOptions ? "true" : "false") + "\n[Config]\ndevice=" + device + "\n";
	}
}

TEST_F(AccountWindowTest, theServiceCheckWaitsAndRetriesAsTheServersAnswer)
{
	std::string const closing("Dear players: this game is NO LONGER IN SERVICE. Thank you!");
	TestHttpResponder web("200 OK", closing, 2);
	restart(serverConfiguration(m_server.getPort(), web.getPort(), false));
	AccountWindow * account = new AccountWindow(false);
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
		TestHttpResponder status("200 OK", "NO LONGER", test.webAnswers ? 1 : 0);
		uint16_t const webPort = test.webAnswers ? status.getPort() : LoopbackServer::findRefusingPort();
		uint16_t const loginPort = test.loginAnswers ? m_server.getPort() : LoopbackServer::findRefusingPort();
		restart(serverConfiguration(loginPort, webPort, test.debugOptions));
		account = new AccountWindow(false);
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

TEST_F(AccountWindowTest, theReportedAccountKindDecidesTheKindAndTheAutomaticLogin)
{
	struct Case
	{
		char const * device;
		uint8_t reported;
		bool automatic;
		int32 kind;
		char const * top;
	};
	Case const cases[] = {
		{"unknown", 0, true, GameWindow::AT_own, "AccountConnectingWindow"},
		{"unknown", 0, false, GameWindow::AT_own, "AccountWindow"},
		{"unknown", 1, true, GameWindow::AT_facebook, "AccountConnectingWindow"},
		{"unknown", 2, true, GameWindow::AT_google, "AccountWindow"},
		{"unknown", 3, true, GameWindow::AT_trial, "AccountWindow"},
		{"unknown", 4, true, GameWindow::AT_trial, "AccountConnectingWindow"},
		{"unknown", 4, false, GameWindow::AT_trial, "AccountWindow"},
		{"nacl", 3, true, GameWindow::AT_none, "AccountWindow"},
		{"nacl", 4, true, GameWindow::AT_none, "AccountWindow"},
		{"flash", 0, true, GameWindow::AT_own, "AccountConnectingWindow"},
	};
	for (Case const & test : cases)
	{
		std::string const name = std::string(test.device) + " reports " + std::to_string(test.reported) + (test.automatic ? " automatic" : "");
		WindowManager::removeAllWindows();
		restart(serverConfiguration(m_server.getPort(), LoopbackServer::findRefusingPort(), true, test.device));
		// A remembered password logs in without input.
		GameWindow::setAccountName("player@example.com");
		GameWindow::setRememberPassword(true);
		GameWindow::setPassword("remembered");
		AccountWindow * const account = new AccountWindow(test.automatic);
		EXPECT_EQ(account->getString(CrcString("account|password")), "**********") << name;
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
