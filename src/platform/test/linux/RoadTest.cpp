#include "RoadTestKit.h"

#include "shared/game/DynamicData.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/standIn/IntroCutsceneWindow.h"

#include "clientTestSupport/TestHttpResponder.h"
#include "clientTestSupport/TestLoginServer.h"
#include "testSupport/RsaTestKeyPair.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace RoadTestNamespace
{
	RsaTestKeyPair & getKeys()
	{
		static RsaTestKeyPair keys(2048);
		return keys;
	}

	std::string const cs_status("All realms are open. Welcome back, adventurer!");
	std::string const cs_password("road pass 42");

	std::string idText(UniqueId const & id)
	{
		return std::string(reinterpret_cast<char const *>(id.getBytes()), 16);
	}

	// The login server's side of the road so far, on a thread of its own: the account
	// window's check, then the connecting window's login.
	struct LoginScript
	{
		explicit LoginScript(TestLoginServer & server) :
			thread([this, &server] { run(server); })
		{
		}

		void run(TestLoginServer & server)
		{
			auto const idle = [] {};
			checked = server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.getPeer().waitForClose();
			loggedIn = checked && server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.receiveCredentials(credentials, idle) && server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, accountId, false));
		}

		std::string const accountId = std::string("road-account-id!", 16);
		bool checked = false;
		bool loggedIn = false;
		uint32_t codeVersion = 0;
		TestLoginServer::Credentials credentials;
		std::thread thread;
	};

	class RoadTest : public ClientRunTest
	{
	protected:
		void SetUp() override
		{
			ClientRunTest::SetUp();
			m_kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), getKeys().getPublicKeyDer());
		}

		std::vector<std::string> serverArguments(uint16_t const webPort) const
		{
			return {"[ClientProject/GameWindow]", "authServerAddress=127.0.0.1", "authServerPort=" + std::to_string(m_server.getPort()), "webServerAddress=127.0.0.1", "webServerPort=" + std::to_string(webPort)};
		}

		ScriptedInput m_input;
		TestLoginServer m_server{getKeys()};
	};
}

using namespace RoadTestNamespace;

TEST_F(RoadTest, fromEmptyUserDirectoriesThroughTheSignInToTheIntro)
{
	TestHttpResponder web("200 OK", cs_status, 1);
	LoginScript login(m_server);
	RoadDriver road(m_input, m_errors);
	std::string shownStatus;
	std::string accountId;
	std::string loginId;
	std::string webAddress;
	road.run("AccountWindow", [&](Window & window) { shownStatus = static_cast<AccountWindow &>(window).getString(CrcString("account|serverStatus")); }, [](Window & window) { return static_cast<AccountWindow &>(window).getStatus() == AccountWindow::S_loginAllowed; });
	road.tap("AccountWindow", "Name");
	road.type("AccountWindow", "road@example.com");
	road.tap("AccountWindow", "EnterPassword", [](Window & window) { return !static_cast<AccountWindow &>(window).isTextInputPending(); });
	road.type("AccountWindow", cs_password.c_str());
	road.tap("AccountWindow", "Login", [](Window & window) { return static_cast<AccountWindow &>(window).getBoolean(CrcString("account|loginCredentialsValid")); });
	road.run("IntroCutsceneWindow", [&](Window & window) {
		// Read here: the session goes with the program.
		std::shared_ptr<DynamicData> const & session = static_cast<IntroCutsceneWindow &>(window).getSession();
		accountId = idText(session->getAccountId());
		loginId = idText(session->getLoginId());
		webAddress = session->getWebServerAddress().getText();
	});
	road.start();

	ClientApplication::Hooks hooks;
	hooks.input = &m_input;
	std::vector<std::string> arguments{"--frames", "3000"};
	std::vector<std::string> const servers = serverArguments(web.getPort());
	arguments.insert(arguments.end(), servers.begin(), servers.end());
	EXPECT_EQ(run(arguments, hooks), 0);
	login.thread.join();
	std::vector<std::string> const requests = web.finish();

	EXPECT_TRUE(road.isFinished());
	EXPECT_EQ(road.getFirstTopWindowName(), "AccountWindow");
	ASSERT_EQ(requests.size(), 1u);
	EXPECT_EQ(requests[0].rfind("GET /quillmarch/62020/status.txt HTTP/1.0\r\n", 0), 0u) << requests[0];
	EXPECT_EQ(shownStatus, cs_status);
	EXPECT_TRUE(login.checked);
	EXPECT_EQ(login.codeVersion, 62020u);
	ASSERT_TRUE(login.loggedIn);
	EXPECT_EQ(login.credentials.accountType, 0u);
	EXPECT_EQ(login.credentials.name, "road@example.com");
	EXPECT_EQ(login.credentials.password, cs_password);
	EXPECT_EQ(login.credentials.launchReason, 0u);
	EXPECT_EQ(accountId, login.accountId);
	EXPECT_EQ(loginId, login.credentials.loginId);
	EXPECT_EQ(webAddress, "127.0.0.1:" + std::to_string(web.getPort()));

	// The password never reached a log line, and crossed the wire only encrypted.
	for (std::string const & line : m_errors.informations())
		EXPECT_EQ(line.find(cs_password), std::string::npos) << line;
	for (std::string const & line : m_errors.warnings())
		EXPECT_EQ(line.find(cs_password), std::string::npos) << line;
	EXPECT_EQ(m_server.getReceivedBytes().find(cs_password), std::string::npos);
}
