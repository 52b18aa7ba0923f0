#include "RoadTestFixture.h"

#include "shared/player/CharacterListEntry.h"
#include "shared/window/SelectCharacterWindow.h"
#include "shared/window/standIn/LobbyMainWindow.h"
#include "shared/ui/scene/UiScene.h"

using namespace RoadTestNamespace;

namespace RoadSecondRunTestNamespace
{
	int32_t const cs_installId = 7;
	uint32_t const cs_secondPlayerId = 42;

	// The second run's servers: the account window's check; the login by itself, answered with
	// the file the first run fetched (now in place) and the clusters; the chosen cluster's zone
	// service; a zone login that does not enter the world, with two characters and the first
	// one's player; the second character chosen, answered with a new player; then every frame
	// until the client closes.
	struct SecondRunScript
	{
		SecondRunScript(TestLoginServer & server, TestZoneServer & zone) :
			thread([this, &server, &zone] { run(server, zone); })
		{
		}

		void run(TestLoginServer & server, TestZoneServer & zone)
		{
			auto const idle = [] {};
			uint32_t codeVersion = 0;
			checked = server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.getPeer().waitForClose();
			checkReport = server.getDeviceReport();
			std::vector<TestLoginServer::FileEntry> files(1);
			files[0].name = cs_patchedName;
			files[0].crc = TestLoginServer::dataCrc(cs_patched);
			files[0].length = static_cast<uint32_t>(cs_patched.size());
			loggedIn = checked && server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && server.receiveCredentials(credentials, idle) && server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, files, accountId, cs_clusters, false));
			loginReport = server.getDeviceReport();
			ZoneFrame const zoneService = ZoneFrames::connectToZoneService({{cg_loopbackIpv4, zone.getPort()}});
			chosen = loggedIn && server.receiveChooseCluster(chosenCluster, idle) && server.send(zoneService.wireName, zoneService.payload);
			zoneLoggedIn = chosen && zone.acceptClient(idle) && zone.receiveZoneLogin(zoneLogin, idle);
			std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}, ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x21), wireTypeId(cs_playerTemplate), "Pathfinder", 5, 0}}), ZoneFrames::loginSuccess(false, false)};
			for (ZoneFrame const & frame : playerFrames())
				frames.push_back(frame);
			bool const listed = zoneLoggedIn && zone.getPeer().sendBytes(TestZoneServer::encode(frames));
			WireFrame frame;
			while (listed && zone.receiveFrame(frame, idle))
			{
				if (frame.type != wireTypeId("SelectCharacter"))
					continue;
				selected = frame.payload;
				answered = zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::zoneSetup(0, cs_secondPlayerId, ZoneFrames::makeId(0x31), false, 0, {}, 0, false), ZoneFrames::createObject(cs_secondPlayerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, std::string())}));
				break;
			}
			while (answered && zone.getPeer().receiveFrame(frame))
			{
			}
		}

		std::string const accountId = std::string("road-account-id!", 16);
		bool checked = false;
		bool loggedIn = false;
		bool chosen = false;
		bool zoneLoggedIn = false;
		bool answered = false;
		TestLoginServer::DeviceReport checkReport;
		TestLoginServer::DeviceReport loginReport;
		TestLoginServer::Credentials credentials;
		std::string chosenCluster;
		TestZoneServer::ZoneLogin zoneLogin;
		std::string selected;
		std::thread thread;
	};
}

using namespace RoadSecondRunTestNamespace;

// The first run patches, chooses the second cluster and gets the install id 7; the second run
// on the same user directories logs in by itself with the remembered password, fetches
// nothing, finds the last cluster chosen, and reaches the character selection from the lobby
// after a zone login that does not enter the world.
TEST_F(RoadTest, aSecondRunOnTheSameUserDirectoriesLogsInByItselfAndChoosesAnotherCharacterFromTheLobby)
{
	{
		TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
		ServerScript login(m_server, &m_patch, m_zone, &enterWorld, cs_installId);
		RoadDriver road(m_input, m_errors);
		signIn(road, false, true);
		std::vector<std::pair<std::string, int32>> clusters;
		WorldSeen world;
		chooseSecondCluster(road, clusters);
		reachWorld(road, world);
		ASSERT_EQ(runRoad(road, web.getPort()), 0);
		login.thread.join();
		web.finish();
		ASSERT_TRUE(road.isFinished());
		ASSERT_TRUE(login.patched);
		ASSERT_TRUE(login.zoneRoadDone);
		// The install id came with the first login; the login after the patch reported it.
		ASSERT_EQ(login.deviceReports.size(), 2u);
		EXPECT_EQ(login.deviceReports[0].installId, 0);
		EXPECT_EQ(login.deviceReports[1].installId, cs_installId);
		EXPECT_EQ(login.deviceReports[1].deviceId, "iid:7");
		EXPECT_EQ(login.zoneLogin.deviceId, "iid:7");
		EXPECT_EQ(world.installId, cs_installId);
	}
	std::string const patchedBefore = readWholeFile(caches() + "/" + cs_patchedName);
	int const partsBefore = m_patch.getPartRequests();

	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	SecondRunScript login(m_server, m_zone);
	ScriptedInput input;
	RoadDriver road(input, m_errors);
	int32 preselected = -1;
	road.run("SelectClusterWindow", [&preselected](Window & window) { preselected = static_cast<SelectClusterWindow &>(window).getSelectedIndex(); });
	road.tap("SelectClusterWindow", "Continue");
	int32 lobbyPlayer = 0;
	// The session the lobby hands on to the selection, which holds it while it is open.
	DynamicData const * session = nullptr;
	road.run("LobbyMainWindow", [&lobbyPlayer, &session](Window & window) {
		session = static_cast<LobbyMainWindow &>(window).getSession().get();
		std::shared_ptr<Object> const & player = session->getPlayer();
		lobbyPlayer = player ? player->getNetworkId() : 0;
		static_cast<LobbyMainWindow &>(window).processUiEvent(CrcString("lobby|SelectCharacter"), 0.0f);
	}, [](Window & window) { return static_cast<LobbyMainWindow &>(window).getSession()->getPlayer() != nullptr; });
	std::vector<std::string> listed;
	road.run("SelectCharacterWindow", [&listed, &session](Window &) {
		for (CharacterListEntry const & character : session->getCharacters())
			listed.push_back(character.getName());
	});
	road.tap("SelectCharacterWindow", "Select1");
	int32 shownPlayer = 0;
	bool shown = false;
	road.run("SelectCharacterWindow", [&](Window & window) {
		SelectCharacterWindow & selection = static_cast<SelectCharacterWindow &>(window);
		std::shared_ptr<Object> const & player = session->getPlayer();
		shownPlayer = player ? player->getNetworkId() : 0;
		// The kit's selection has no scene to stand a copy in: the scene's focus is the player.
		shown = selection.getScene().isFocusVisible() && selection.getSelectedIndex() == 1;
	}, [&session](Window & window) {
		SelectCharacterWindow & selection = static_cast<SelectCharacterWindow &>(window);
		std::shared_ptr<Object> const & player = session->getPlayer();
		return selection.getRequestState() == 0 && player && player->getNetworkId() == static_cast<int32>(cs_secondPlayerId);
	});

	EXPECT_EQ(runRoad(road, input, web.getPort(), ClientApplication::Hooks()), 0);
	login.thread.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	// The device reports and the zone login carry the install id.
	EXPECT_EQ(login.checkReport.installId, cs_installId);
	EXPECT_EQ(login.checkReport.deviceId, "iid:7");
	EXPECT_EQ(login.loginReport.installId, cs_installId);
	EXPECT_EQ(login.loginReport.deviceId, "iid:7");
	ASSERT_TRUE(login.zoneLoggedIn);
	EXPECT_EQ(static_cast<int32>(login.zoneLogin.installId), cs_installId);
	EXPECT_EQ(login.zoneLogin.deviceId, "iid:7");
	// Nothing typed: the remembered name and password.
	ASSERT_TRUE(login.loggedIn);
	EXPECT_EQ(login.credentials.name, "road@example.com");
	EXPECT_EQ(login.credentials.password, cs_password);
	// No patch: the file matched; the first run's copy stands.
	EXPECT_EQ(m_patch.getPartRequests(), partsBefore);
	EXPECT_EQ(m_patch.getRequestedFiles().size(), 1u);
	EXPECT_EQ(readWholeFile(caches() + "/" + cs_patchedName), patchedBefore);
	// The last cluster preselected and sent again.
	EXPECT_EQ(preselected, 1);
	EXPECT_EQ(login.chosenCluster, "south");
	// The lobby with the first character; the selection with both; the second chosen, whose
	// new player the selection shows (the waiting page gone).
	EXPECT_EQ(lobbyPlayer, static_cast<int32>(cs_playerId));
	EXPECT_EQ(listed, (std::vector<std::string>{"Wayfarer", "Pathfinder"}));
	EXPECT_EQ(login.selected, ZoneFrames::makeId(0x21));
	EXPECT_TRUE(login.answered);
	EXPECT_EQ(shownPlayer, static_cast<int32>(cs_secondPlayerId));
	EXPECT_TRUE(shown);
	for (std::string const & line : m_errors.informations())
		EXPECT_EQ(line.find(cs_password), std::string::npos) << line;
	EXPECT_EQ(m_server.getReceivedBytes().find(cs_password), std::string::npos);
}
