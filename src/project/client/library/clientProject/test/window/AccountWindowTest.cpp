#include "WindowTestKit.h"

#include "shared/window/AccountWindow.h"
#include "shared/window/standIn/CutsceneWindow.h"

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

		CutsceneLog m_cutscenes;
		TestLoginServer m_server{getKeys()};
	};
}

using namespace AccountWindowTestNamespace;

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
