#include "RoadTestKit.h"

#include "shared/game/DynamicData.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/IntroCutsceneWindow.h"
#include "shared/window/LoadWindow.h"
#include "shared/window/SelectClusterWindow.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/utility/AssetLoader.h"

#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

#include "clientTestSupport/TestHttpResponder.h"
#include "clientTestSupport/TestLoginServer.h"
#include "clientTestSupport/TestPatchServer.h"
#include "testSupport/RsaTestKeyPair.h"

#include <gtest/gtest.h>

#include <filesystem>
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
	std::string const cs_blurb("The march begins at dawn.");
	std::string const cs_news("New: the road goes on to the loading screen.");

	std::string idText(UniqueId const & id)
	{
		return std::string(reinterpret_cast<char const *>(id.getBytes()), 16);
	}

	// A file the kit lacks, which the login server lists and the patch server sends in parts.
	char const * const cs_patchedName = "system/road_patch.tab";
	std::string const cs_patched("Patched on the road: the march was rerouted past the old mill.");

	// The login and patch servers' side of the road so far, on a thread of their own: the
	// account window's check; the connecting window's login, answered with a file to fetch;
	// the patch window's request for the patch servers and its download; the login again
	// after the reset, when the file is in place.
	struct LoginScript
	{
		LoginScript(TestLoginServer & server, TestPatchServer & patch) :
			thread([this, &server, &patch] { run(server, patch); })
		{
		}

		void run(TestLoginServer & server, TestPatchServer & patch)
		{
			auto const idle = [] {};
			std::vector<TestLoginServer::FileEntry> files(1);
			files[0].name = cs_patchedName;
			files[0].crc = TestLoginServer::dataCrc(cs_patched);
			files[0].length = static_cast<uint32_t>(cs_patched.size());
			checked = server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.getPeer().waitForClose();
			listed = checked && server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.receiveCredentials(credentials, idle) && server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, files, accountId, false));
			// Three parts: the file's response carries the first, each of two requests one more.
			patched = listed && server.receivePatchAddressRequest(idle) && server.send("PatchServerAddressResponse", TestLoginServer::patchServerAddresses({{cg_loopbackIpv4, patch.getPort()}})) && patch.acceptClient(idle) && patch.serve([&patch] { return patch.getPartRequests() == 2; }, idle);
			loggedIn = patched && server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.receiveCredentials(credentialsAfterPatch, idle) && server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, files, accountId, false));
		}

		std::string const accountId = std::string("road-account-id!", 16);
		bool checked = false;
		bool listed = false;
		bool patched = false;
		bool loggedIn = false;
		uint32_t codeVersion = 0;
		TestLoginServer::Credentials credentials;
		TestLoginServer::Credentials credentialsAfterPatch;
		std::thread thread;
	};

	class RoadTest : public ClientRunTest
	{
	protected:
		void SetUp() override
		{
			ClientRunTest::SetUp();
			m_kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), getKeys().getPublicKeyDer());
			m_patch.addFile(cs_patchedName, cs_patched);
			m_patch.setPartSize(24);
		}

		std::vector<std::string> serverArguments(uint16_t const webPort) const
		{
			return {"[ClientProject/GameWindow]", "authServerAddress=127.0.0.1", "authServerPort=" + std::to_string(m_server.getPort()), "webServerAddress=127.0.0.1", "webServerPort=" + std::to_string(webPort)};
		}

		ScriptedInput m_input;
		TestLoginServer m_server{getKeys()};
		TestPatchServer m_patch;
	};
}

using namespace RoadTestNamespace;

TEST_F(RoadTest, fromEmptyUserDirectoriesThroughTheSignInAPatchAndTheLoadingToTheClusters)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	LoginScript login(m_server, m_patch);
	RoadDriver road(m_input, m_errors);
	std::string shownStatus;
	std::string accountId;
	std::string loginId;
	std::string webAddress;
	DynamicData const * introSession = nullptr;
	UserAuthConnection const * introLogin = nullptr;
	// The loader's pending requests at each frame of the loading window, until the downloads.
	std::vector<int32> pending;
	int32 chainEntries = -1;
	bool sameAtClusters = false;
	std::string clusterAccountId;
	std::string blurb;
	std::string news;
	bool unreadNews = false;
	road.run("AccountWindow", [&](Window & window) { shownStatus = static_cast<AccountWindow &>(window).getString(CrcString("account|serverStatus")); }, [](Window & window) { return static_cast<AccountWindow &>(window).getStatus() == AccountWindow::S_loginAllowed; });
	road.tap("AccountWindow", "Name");
	road.type("AccountWindow", "road@example.com");
	road.tap("AccountWindow", "EnterPassword", [](Window & window) { return !static_cast<AccountWindow &>(window).isTextInputPending(); });
	road.type("AccountWindow", cs_password.c_str());
	road.tap("AccountWindow", "Login", [](Window & window) { return static_cast<AccountWindow &>(window).getBoolean(CrcString("account|loginCredentialsValid")); });
	road.waitFor("PatchWindow");
	// After the reset the connecting window logs in again with the kept password: nothing is typed.
	std::string readAfterPatch;
	road.run("IntroCutsceneWindow", [&](Window & window) {
		if (std::shared_ptr<File> const file = FileSystem::open(cs_patchedName, true, false))
		{
			FileContents const contents = file->readEntireFileAndClose();
			readAfterPatch.assign(reinterpret_cast<char const *>(contents.data.get()), static_cast<size_t>(contents.length));
		}
		// Read here: the session goes with the program.
		std::shared_ptr<DynamicData> const & session = static_cast<IntroCutsceneWindow &>(window).getSession();
		accountId = idText(session->getAccountId());
		loginId = idText(session->getLoginId());
		webAddress = session->getWebServerAddress().getText();
		introSession = session.get();
		introLogin = static_cast<IntroCutsceneWindow &>(window).getLoginConnection().get();
	});
	road.run("LoadWindow", [&](Window &) { chainEntries = ProjectInitializeChain::getNumberOfEntries(); }, [&](Window & window) {
		AssetLoader const & loader = static_cast<LoadWindow &>(window).getLoader();
		pending.push_back(loader.getNumberOfPendingRequests());
		return loader.getCaption() == "Fetching blurb...";
	});
	road.run("SelectClusterWindow", [&](Window & window) {
		SelectClusterWindow const & clusters = static_cast<SelectClusterWindow &>(window);
		sameAtClusters = clusters.getSession().get() == introSession && clusters.getLoginConnection().get() == introLogin && clusters.getStaticData() != nullptr;
		clusterAccountId = idText(clusters.getSession()->getAccountId());
		blurb = GameWindow::getBlurb();
		news = GameWindow::getNews();
		unreadNews = GameWindow::hasUnreadNews();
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
	ASSERT_EQ(requests.size(), 3u);
	EXPECT_EQ(requests[0].rfind("GET /quillmarch/62020/status.txt HTTP/1.0\r\n", 0), 0u) << requests[0];
	// The loading screen's downloads name the web server as their host.
	std::string const host = "\r\nHost: 127.0.0.1\r\n";
	EXPECT_EQ(requests[1].rfind("GET /quillmarch/62020/blurb.txt HTTP/1.0" + host, 0), 0u) << requests[1];
	EXPECT_EQ(requests[2].rfind("GET /quillmarch/62020/news.txt HTTP/1.0" + host, 0), 0u) << requests[2];
	EXPECT_EQ(shownStatus, cs_status);
	EXPECT_TRUE(login.checked);
	EXPECT_EQ(login.codeVersion, 62020u);
	ASSERT_TRUE(login.loggedIn);
	EXPECT_EQ(login.credentials.accountType, 0u);
	EXPECT_EQ(login.credentials.name, "road@example.com");
	EXPECT_EQ(login.credentials.password, cs_password);
	EXPECT_EQ(login.credentials.launchReason, 0u);
	EXPECT_EQ(accountId, login.accountId);
	EXPECT_EQ(loginId, login.credentialsAfterPatch.loginId) << "the session is the last login's";
	EXPECT_EQ(webAddress, "127.0.0.1:" + std::to_string(web.getPort()));

	// The patch: the listed file fetched in parts, checked and renamed into Caches, where the
	// program reads it after the reset; no temporary file is left; the login after the reset
	// sent the password typed before it.
	EXPECT_TRUE(login.patched);
	EXPECT_EQ(m_patch.getRequestedFiles(), std::vector<std::string>{cs_patchedName});
	EXPECT_EQ(m_patch.getPartRequests(), 2);
	EXPECT_EQ(readWholeFile(caches() + "/" + cs_patchedName), cs_patched);
	EXPECT_FALSE(std::filesystem::exists(caches() + "/system/_road_patch.tab"));
	EXPECT_EQ(readAfterPatch, cs_patched);
	EXPECT_EQ(login.credentialsAfterPatch.name, "road@example.com");
	EXPECT_EQ(login.credentialsAfterPatch.password, cs_password);

	// The chain ran one entry per frame, from the loading window's first frame on.
	ASSERT_GT(chainEntries, 0);
	ASSERT_GT(static_cast<int32>(pending.size()), chainEntries);
	for (int32 i = 1; i <= chainEntries; ++i)
		EXPECT_EQ(pending[static_cast<size_t>(i - 1)] - pending[static_cast<size_t>(i)], 1) << i;
	EXPECT_EQ(blurb, cs_blurb);
	EXPECT_EQ(news, cs_news);
	EXPECT_TRUE(unreadNews);
	EXPECT_TRUE(sameAtClusters);
	EXPECT_EQ(clusterAccountId, login.accountId);

	// The password never reached a log line, and crossed the wire only encrypted.
	for (std::string const & line : m_errors.informations())
		EXPECT_EQ(line.find(cs_password), std::string::npos) << line;
	for (std::string const & line : m_errors.warnings())
		EXPECT_EQ(line.find(cs_password), std::string::npos) << line;
	EXPECT_EQ(m_server.getReceivedBytes().find(cs_password), std::string::npos);
}
