#include "RoadTestKit.h"

#include "shared/game/DynamicData.h"
#include "shared/service/NativeX.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/IntroCutsceneWindow.h"
#include "shared/window/LoadWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/CreateCharacterWindow.h"
#include "shared/window/SelectClusterWindow.h"
#include "shared/window/standIn/QuickJoinWindow.h"
#include "shared/window/standIn/ClientGameServerWindow.h"

#include "shared/object/Object.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/utility/AssetLoader.h"

#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

#include "shared/message/MessageHandler.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/network/ZoneConnection.h"

#include "clientTestSupport/TestHttpResponder.h"
#include "clientTestSupport/TestLoginServer.h"
#include "clientTestSupport/TestPatchServer.h"
#include "clientTestSupport/TestZoneServer.h"
#include "testSupport/RsaTestKeyPair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <cstring>
#include <functional>
#include <set>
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

	// The server's clusters, neither of them in the kit's cluster table ("local").
	std::vector<TestLoginServer::Cluster> const cs_clusters{{"north", 0, {{"zm_players", "12"}}}, {"south", 0, {{"zm_players", "3"}}}};
	// The player's object: the kit's object template, which is the creation table's class too.
	char const * const cs_playerTemplate = "object/defaultobject.obt";
	uint32_t const cs_playerId = 41;

	// The zone's answer that puts the player into the world: the zone setup and the player.
	std::vector<ZoneFrame> playerFrames()
	{
		return {ZoneFrames::zoneSetup(0, cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false), ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, std::string())};
	}

	// The account has a character and enters the world.
	bool enterWorld(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true)};
		for (ZoneFrame const & frame : playerFrames())
			frames.push_back(frame);
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// The login, patch and zone servers' side of the road, on a thread of their own: the
	// account window's check; with a patch, the connecting window's login answered with a file
	// to fetch, the patch window's request for the patch servers and its download; the login
	// (after the reset, when the file is in place), answered with the clusters; the chosen
	// cluster's zone service; the zone login; the zone's own part of the road; then every frame
	// the client sends until it closes.
	struct ServerScript
	{
		typedef std::function<bool(TestZoneServer &)> ZoneRoad;

		ServerScript(TestLoginServer & server, TestPatchServer * patch, TestZoneServer & zone, ZoneRoad const & zoneRoad) :
			thread([this, &server, patch, &zone, zoneRoad] { run(server, patch, zone, zoneRoad); })
		{
		}

		void run(TestLoginServer & server, TestPatchServer * const patch, TestZoneServer & zone, ZoneRoad const & zoneRoad)
		{
			auto const idle = [] {};
			std::vector<TestLoginServer::FileEntry> files;
			checked = server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.getPeer().waitForClose();
			bool ready = checked;
			if (patch)
			{
				files.resize(1);
				files[0].name = cs_patchedName;
				files[0].crc = TestLoginServer::dataCrc(cs_patched);
				files[0].length = static_cast<uint32_t>(cs_patched.size());
				listed = checked && server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.receiveCredentials(credentials, idle) && server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, files, accountId, false));
				// Three parts: the file's response carries the first, each of two requests one more.
				patched = listed && server.receivePatchAddressRequest(idle) && server.send("PatchServerAddressResponse", TestLoginServer::patchServerAddresses({{cg_loopbackIpv4, patch->getPort()}})) && patch->acceptClient(idle) && patch->serve([patch] { return patch->getPartRequests() == 2; }, idle);
				ready = patched;
			}
			loggedIn = ready && server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.receiveCredentials(credentialsAfterPatch, idle) && server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, files, accountId, cs_clusters, false));
			ZoneFrame const zoneService = ZoneFrames::connectToZoneService({{cg_loopbackIpv4, zone.getPort()}});
			chosen = loggedIn && server.receiveChooseCluster(chosenCluster, idle) && server.send(zoneService.wireName, zoneService.payload);
			zoneLoggedIn = chosen && zone.acceptClient(idle) && zone.receiveZoneLogin(zoneLogin, idle);
			zoneRoadDone = zoneLoggedIn && zoneRoad(zone);
			// Until the client closes, the clock requests left out.
			WireFrame frame;
			while (zoneLoggedIn && zone.getPeer().receiveFrame(frame))
				if (frame.type != wireTypeId("TimeSyncRequest"))
					zoneFramesAfter.push_back(frame.type);
		}

		size_t countAfter(char const * const wireName) const
		{
			return static_cast<size_t>(std::count(zoneFramesAfter.begin(), zoneFramesAfter.end(), wireTypeId(wireName)));
		}

		std::string const accountId = std::string("road-account-id!", 16);
		bool checked = false;
		bool listed = false;
		bool patched = false;
		bool loggedIn = false;
		bool chosen = false;
		bool zoneLoggedIn = false;
		bool zoneRoadDone = false;
		uint32_t codeVersion = 0;
		TestLoginServer::Credentials credentials;
		// The login that leads on (after the patch, when there is one).
		TestLoginServer::Credentials credentialsAfterPatch;
		std::string chosenCluster;
		TestZoneServer::ZoneLogin zoneLogin;
		std::vector<uint32_t> zoneFramesAfter;
		std::thread thread;
	};

	// What the zone server read of the character creation.
	struct Creation
	{
		size_t nameRequests = 0;
		bool read = false;
		int32_t classIndex = -1;
		std::vector<std::pair<std::string, int32_t>> customizations;
		std::string name;
	};

	// The names the zone generates, one per request.
	std::vector<std::string> const cs_generatedNames{"Roadwarden", "Milestone"};

	// The account has no character: an empty list, then the login that would enter the world.
	// The creation window asks for a generated name as it opens and once more on the player's
	// tap, then sends the request (the class's index, one option per customisation category,
	// the name), which the zone answers with the new player.
	bool createCharacter(TestZoneServer & zone, Creation & created)
	{
		auto const idle = [] {};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::characterList(-1, std::string(16, '\0'), {}), ZoneFrames::loginSuccess(false, true)})))
			return false;
		WireFrame frame;
		while (zone.receiveFrame(frame, idle) && frame.type == wireTypeId("CharacterNameRequest") && frame.payload == std::string(8, '\0') && created.nameRequests < cs_generatedNames.size())
			if (!zone.send(ZoneFrames::characterNameResponse(cs_generatedNames[created.nameRequests++])))
				return false;
		if (frame.type != wireTypeId("CreateCharacter"))
			return false;
		WireParser fields(frame.payload);
		created.classIndex = static_cast<int32_t>(fields.u32());
		uint16_t const count = fields.u16();
		for (uint16_t i = 0; i < count && fields.ok(); ++i)
		{
			std::string const category = fields.str();
			created.customizations.emplace_back(category, static_cast<int32_t>(fields.u32()));
		}
		created.name = fields.str();
		created.read = fields.ok() && fields.remaining() == 0;
		return created.read && zone.getPeer().sendBytes(TestZoneServer::encode(playerFrames()));
	}

	// What the road saw of the world view.
	struct WorldSeen
	{
		uint32 frame = 0;
		bool drawnOnce = false;
		bool playerInWorld = false;
		int32 playerId = 0;
		std::string playerTemplate;
		std::string lastCluster;
		int32 installId = 0;
		std::string deviceId;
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

		// The program on the servers, the script started; its exit status.
		int runRoad(RoadDriver & road, uint16_t const webPort, ClientApplication::Hooks hooks = ClientApplication::Hooks())
		{
			return runRoad(road, m_input, webPort, hooks);
		}

		int runRoad(RoadDriver & road, ScriptedInput & input, uint16_t const webPort, ClientApplication::Hooks hooks)
		{
			road.start();
			hooks.input = &input;
			std::vector<std::string> arguments{"--frames", "3000"};
			std::vector<std::string> const servers = serverArguments(webPort);
			arguments.insert(arguments.end(), servers.begin(), servers.end());
			return run(arguments, hooks);
		}

		// The account window's sign-in with the road's name (unless the window kept it from
		// the run before) and password.
		static void signIn(RoadDriver & road, bool const nameKept = false)
		{
			road.waitFor("AccountWindow", [](Window & window) { return static_cast<AccountWindow &>(window).getStatus() == AccountWindow::S_loginAllowed; });
			if (!nameKept)
			{
				road.tap("AccountWindow", "Name");
				road.type("AccountWindow", "road@example.com");
			}
			road.tap("AccountWindow", "EnterPassword", [](Window & window) { return !static_cast<AccountWindow &>(window).isTextInputPending(); });
			road.type("AccountWindow", cs_password.c_str());
			road.tap("AccountWindow", "Login", [](Window & window) { return static_cast<AccountWindow &>(window).getBoolean(CrcString("account|loginCredentialsValid")); });
		}

		// The cluster window: what it shows (name and status, in order), then a tap on the
		// second cluster and "Continue".
		static void chooseSecondCluster(RoadDriver & road, std::vector<std::pair<std::string, int32>> & shown)
		{
			road.run("SelectClusterWindow", [&shown](Window & window) {
				for (SelectClusterWindow::ClusterEntry const & entry : static_cast<SelectClusterWindow &>(window).getClusters())
					shown.emplace_back(entry.info->name.getStdString(), entry.status);
			});
			road.tap("SelectClusterWindow", "Select1");
			road.tap("SelectClusterWindow", "Continue", [](Window & window) { return static_cast<SelectClusterWindow &>(window).getSelectedIndex() == 1; });
		}

		// The world view with the player; then, after the frame it drew, what it shows.
		static void reachWorld(RoadDriver & road, WorldSeen & seen)
		{
			road.run("ClientGameServerWindow", [&road, &seen](Window &) { seen.frame = road.getFrame(); }, [](Window & window) { return static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer() != nullptr; });
			road.run("ClientGameServerWindow", [&road, &seen](Window & window) {
				seen.drawnOnce = road.getFrame() > seen.frame;
				std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer();
				seen.playerInWorld = player && player->isInWorld();
				seen.playerId = player ? player->getNetworkId() : 0;
				seen.playerTemplate = player ? player->getObjectTemplateName().getStdString() : std::string();
				seen.lastCluster = GameWindow::getLastCluster();
				seen.installId = GameWindow::getInstallId();
				seen.deviceId = GameWindow::getDeviceId();
			});
		}

		// The sign-in, the second cluster and the world, with the player in it.
		static void signInToTheWorld(RoadDriver & road, std::vector<std::pair<std::string, int32>> & clusters, WorldSeen & world)
		{
			signIn(road);
			chooseSecondCluster(road, clusters);
			reachWorld(road, world);
		}

		ScriptedInput m_input;
		TestLoginServer m_server{getKeys()};
		TestPatchServer m_patch;
		TestZoneServer m_zone{getKeys()};
	};
}

using namespace RoadTestNamespace;

TEST_F(RoadTest, fromEmptyUserDirectoriesThroughTheSignInAPatchTheLoadingAndTheClustersToTheWorld)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterWorld);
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
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);
	WorldSeen world;
	reachWorld(road, world);

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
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

	// The clusters: the server's two, which the kit's table lacks, first in the server's
	// order, then the table's own, which the server does not list (status 1). The second
	// chosen; the zone login carries this login's ids.
	EXPECT_EQ(clusters, (std::vector<std::pair<std::string, int32>>{{"north", 0}, {"south", 0}, {"local", 1}}));
	ASSERT_TRUE(login.chosen);
	EXPECT_EQ(login.chosenCluster, "south");
	ASSERT_TRUE(login.zoneLoggedIn);
	EXPECT_EQ(static_cast<int32>(login.zoneLogin.installId), world.installId);
	EXPECT_EQ(login.zoneLogin.deviceId, world.deviceId);
	EXPECT_FALSE(world.deviceId.empty());
	EXPECT_EQ(login.zoneLogin.firstIdentifier, login.accountId);
	EXPECT_EQ(login.zoneLogin.secondIdentifier, login.credentialsAfterPatch.loginId);
	EXPECT_TRUE(login.zoneRoadDone);

	// The world: the player of the zone setup, of the kit's template, in the session's world,
	// drawn by the world view; the chosen cluster saved with the preferences.
	EXPECT_TRUE(world.drawnOnce);
	EXPECT_TRUE(world.playerInWorld);
	EXPECT_EQ(world.playerId, static_cast<int32>(cs_playerId));
	EXPECT_EQ(world.playerTemplate, cs_playerTemplate);
	EXPECT_EQ(world.lastCluster, "south");
	EXPECT_NE(readWholeFile(documents() + "/preferences.xml").find("south"), std::string::npos);

	// The password never reached a log line, and crossed the wire only encrypted.
	for (std::string const & line : m_errors.informations())
		EXPECT_EQ(line.find(cs_password), std::string::npos) << line;
	for (std::string const & line : m_errors.warnings())
		EXPECT_EQ(line.find(cs_password), std::string::npos) << line;
	EXPECT_EQ(m_server.getReceivedBytes().find(cs_password), std::string::npos);
}

TEST_F(RoadTest, anAccountWithoutCharactersCreatesOneAndGoesOnToTheWindowTheConfigurationNames)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	Creation created;
	ServerScript login(m_server, nullptr, m_zone, [&created](TestZoneServer & zone) { return createCharacter(zone, created); });
	RoadDriver road(m_input, m_errors);
	signIn(road);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);
	// The kit's creation table and configuration: one class, at the carousel's one place.
	int32 places = 0;
	int32 entryAtPlace = -1;
	road.run("CreateCharacterWindow", [&](Window & window) {
		CreateCharacterWindow & creation = static_cast<CreateCharacterWindow &>(window);
		places = creation.getPlaceCount();
		std::shared_ptr<CreateCharacterWindow::CreateCharacterAvatarData> const avatar = creation.findAvatarAtPlace(0);
		entryAtPlace = avatar ? avatar->entryIndex : -1;
	});
	road.tap("CreateCharacterWindow", "GenerateName", [](Window & window) { return static_cast<CreateCharacterWindow &>(window).getName() == cs_generatedNames[0]; });
	road.tap("CreateCharacterWindow", "EnterName", [](Window & window) { return static_cast<CreateCharacterWindow &>(window).getName() == cs_generatedNames[1]; });
	// Typed in lower case: the name gets its capital.
	road.type("CreateCharacterWindow", "marchwarden");
	road.tap("CreateCharacterWindow", "Create", [](Window & window) { return static_cast<CreateCharacterWindow &>(window).getName() == "Marchwarden"; });
	std::string playerTemplate;
	road.run("QuickJoinWindow", [&](Window & window) {
		std::shared_ptr<Object> const & player = static_cast<QuickJoinWindow &>(window).getSession()->getPlayer();
		playerTemplate = player ? player->getObjectTemplateName().getStdString() : std::string();
	});

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	EXPECT_EQ(login.chosenCluster, "south");
	EXPECT_EQ(places, 1);
	EXPECT_EQ(entryAtPlace, 0);
	EXPECT_EQ(created.nameRequests, 2u);
	ASSERT_TRUE(created.read);
	EXPECT_EQ(created.classIndex, 0);
	EXPECT_TRUE(created.customizations.empty());
	EXPECT_EQ(created.name, "Marchwarden");
	EXPECT_TRUE(login.zoneRoadDone);
	// The configuration's window after creation: quick join.
	EXPECT_EQ(playerTemplate, cs_playerTemplate);
}

// The ad-network identifiers go to the zone once per account: the marker the first run sets
// with the preferences holds in the second.
TEST_F(RoadTest, theAdNetworkIdentifiersGoToTheZoneOncePerAccountAlsoAcrossTwoRuns)
{
	struct Source : NativeX::AdProviderIdSource
	{
		std::string getDeviceId() override { return "road-device"; }
		std::string getImei() override { return std::string(); }
	} source;
	std::vector<size_t> sent;
	for (int runIndex = 0; runIndex < 2; ++runIndex)
	{
		TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
		ServerScript login(m_server, nullptr, m_zone, &enterWorld);
		ScriptedInput input;
		RoadDriver road(input, m_errors);
		signIn(road, runIndex == 1);
		std::vector<std::pair<std::string, int32>> clusters;
		chooseSecondCluster(road, clusters);
		WorldSeen world;
		reachWorld(road, world);
		ClientApplication::Hooks hooks;
		hooks.launched = [&source] { NativeX::installAdProviderIdSource(&source); };
		EXPECT_EQ(runRoad(road, input, web.getPort(), hooks), 0);
		NativeX::installAdProviderIdSource(nullptr);
		login.thread.join();
		web.finish();
		EXPECT_TRUE(road.isFinished()) << runIndex;
		EXPECT_TRUE(world.playerInWorld) << runIndex;
		sent.push_back(login.countAfter("AdProvider"));
	}
	EXPECT_EQ(sent, (std::vector<size_t>{1, 0}));
}

// The program's own start fills the zone handler table: after the set-up and one zone
// connection it holds the set-up's 102 handlers and the connection's 74, each id under a
// handler of its own class, no game-notification handler (a later subsystem's), and the
// login table holds the connect-to-zone handler.
TEST_F(RoadTest, afterTheSetUpAndOneZoneConnectionTheZoneTableHoldsTheHandlersOfBothLists)
{
	struct Seen
	{
		bool reached = false;
		uint32_t entries = 0;
		uint32_t distinctNames = 0;
		uint32_t unnamed = 0;
		bool gameNotification = false;
		bool loginConnectToZone = false;
		bool finished = false;
	};
	Seen seen;

	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, nullptr, m_zone, &enterWorld);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", [&seen](Window &) {
		std::set<std::string> names;
		for (auto const & entry : ZoneConnection::getHandlerMap())
		{
			std::string const name = entry.second && entry.second->getName() ? entry.second->getName() : std::string();
			if (name.size() <= std::strlen("MessageHandler") || name.compare(name.size() - std::strlen("MessageHandler"), std::string::npos, "MessageHandler") != 0)
				++seen.unnamed;
			names.insert(name);
		}
		seen.reached = true;
		seen.entries = static_cast<uint32_t>(ZoneConnection::getHandlerMap().size());
		seen.distinctNames = static_cast<uint32_t>(names.size());
		seen.gameNotification = names.count("GameNotificationMessageHandler") != 0;
		MessageHandler const * const connectToZone = MessageHandler::findHandler(UserAuthConnection::getHandlerMap(), wireTypeId("ConnectToZoneService"));
		seen.loginConnectToZone = connectToZone && std::string(connectToZone->getName()) == "ConnectToZoneServiceMessageHandler";
	});

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	seen.finished = road.isFinished();
	login.thread.join();
	web.finish();

	EXPECT_TRUE(seen.finished);
	EXPECT_TRUE(login.zoneRoadDone);
	ASSERT_TRUE(seen.reached);
	EXPECT_EQ(seen.entries, 176u);
	EXPECT_EQ(seen.distinctNames, seen.entries) << "every id under a handler of its own class";
	EXPECT_EQ(seen.unnamed, 0u);
	EXPECT_FALSE(seen.gameNotification);
	EXPECT_TRUE(seen.loginConnectToZone);
}

// Out of the world: the zone server closes the connection. The world view leaves for a new
// account window under the notice "disconnect"; its "Ok" leaves the account window on top and
// no session model behind; closing the program then ends it with status 0.
TEST_F(RoadTest, whenTheZoneClosesTheConnectionTheWorldViewLeavesForTheAccountWindowUnderTheDisconnectNotice)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::atomic<bool> inWorld(false);
	bool closed = false;
	ServerScript login(m_server, nullptr, m_zone, [&inWorld, &closed](TestZoneServer & zone) {
		if (!enterWorld(zone))
			return false;
		// Until the road has seen the player in the world, within a bounded wait.
		auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		WireFrame frame;
		while (!inWorld && std::chrono::steady_clock::now() < until)
			zone.getPeer().receiveFrame(frame, 20);
		closed = inWorld;
		zone.getPeer().close();
		return closed;
	});
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", [&inWorld](Window &) { inWorld = true; });
	std::string title;
	std::string underNotice;
	road.run("NotifyWindow", [&](Window & window) {
		title = static_cast<NotifyWindow &>(window).getTitle();
		underNotice = window.getNext() ? window.getNext()->getName() : std::string();
	});
	road.tap("NotifyWindow", "Ok");
	bool sessionLeft = true;
	bool noticeOpen = true;
	road.waitFor("AccountWindow", [&](Window &) {
		sessionLeft = DynamicData::isInstantiated();
		noticeOpen = NotifyWindow::isOpen();
		return !noticeOpen;
	});

	ClientApplication::Hooks hooks = recordingHooks({});
	EXPECT_EQ(runRoad(road, web.getPort(), hooks), 0);
	login.thread.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	EXPECT_TRUE(world.playerInWorld);
	EXPECT_TRUE(closed);
	EXPECT_EQ(title, "Connection lost");
	EXPECT_EQ(underNotice, "AccountWindow");
	EXPECT_FALSE(noticeOpen);
	EXPECT_FALSE(sessionLeft);
	// The close went through the program's exit chain.
	EXPECT_TRUE(ms_exitEntryRan);
}
