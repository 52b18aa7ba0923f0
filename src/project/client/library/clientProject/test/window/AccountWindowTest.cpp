#include "WindowTestKit.h"

#include "shared/game/DynamicData.h"
#include "shared/window/AccountConnectingWindow.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/standIn/CutsceneWindow.h"
#include "shared/window/standIn/IntroCutsceneWindow.h"

#include "shared/network/AsyncDnsResolver.h"

#include "clientTestSupport/TestLoginServer.h"
#include "testSupport/RsaTestKeyPair.h"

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
