#include "RoadTestFixture.h"

#include "shared/player/CharacterListEntry.h"
#include "shared/window/SelectCharacterWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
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
			checked = server.acceptClient(idle, LoopbackServer::cms_startUpMilliseconds) && server.runCheck(idle, true, 0, codeVersion) && server.getPeer().waitForClose();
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
				answered = zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::zoneSetup(0, cs_secondPlayerId, ZoneFrames::makeId(0x31), false, 0, {}, 0, false), ZoneFrames::createObject(cs_secondPlayerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines("Pathfinder"))}));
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

	// What the road's steps saw, checked in the child that ran them: a line for each difference,
	// and a status that is not 0 when there was one.
	class ChildChecks
	{
	public:
		void expect(bool const holds, char const * const what)
		{
			if (!holds)
			{
				std::fprintf(stderr, "child: not so: %s\n", what);
				m_failed = true;
			}
		}

		int answer(int const status) const
		{
			return status != 0 ? status : (m_failed ? 200 : 0);
		}

	private:
		bool m_failed = false;
	};
}

using namespace RoadSecondRunTestNamespace;

// Each run in a process of its own, the servers on threads of the test's process. The first
// run patches, chooses the second cluster and gets the install id 7; the second run on the
// same user directories logs in by itself with the remembered password, fetches nothing,
// finds the last cluster chosen, and reaches the character selection from the lobby after a
// zone login that does not enter the world.
TEST_F(RoadTest, aSecondRunOnTheSameUserDirectoriesLogsInByItselfAndChoosesAnotherCharacterFromTheLobby)
{
	if (!isProcessFresh())
	{
		EXPECT_EQ(rerunInFreshProcess(), 0) << "the test in a process of its own";
		return;
	}
	std::map<std::string, std::string> const bodies{{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}};
	{
		std::optional<TestHttpResponder> web;
		std::optional<ServerScript> login;
		RoadDriver road(m_input, m_errors);
		signIn(road, false, true);
		std::vector<std::pair<std::string, int32>> clusters;
		WorldSeen world;
		chooseSecondCluster(road, clusters);
		reachWorld(road, world);
		int const status = runRoadInChild(road, m_input, [&] {
			web.emplace(bodies, 3);
			login.emplace(m_server, &m_patch, m_zone, &enterWorld, cs_installId);
			return web->getPort();
		}, [&](int const exitStatus) {
			ChildChecks checks;
			checks.expect(road.isFinished(), "the first run's road finished");
			checks.expect(world.playerInWorld, "the player in the world");
			checks.expect(world.installId == cs_installId && world.deviceId == "iid:7", "the install id kept");
			return checks.answer(exitStatus);
		});
		ASSERT_TRUE(login && web);
		login->thread.join();
		web->finish();
		ASSERT_EQ(status, 0);
		ASSERT_TRUE(login->patched);
		ASSERT_TRUE(login->zoneRoadDone);
		// The install id came with the first login; the login after the patch reported it.
		ASSERT_EQ(login->deviceReports.size(), 2u);
		EXPECT_EQ(login->deviceReports[0].installId, 0);
		EXPECT_EQ(login->deviceReports[1].installId, cs_installId);
		EXPECT_EQ(login->deviceReports[1].deviceId, "iid:7");
		EXPECT_EQ(login->zoneLogin.deviceId, "iid:7");
	}
	std::string const patchedBefore = readWholeFile(caches() + "/" + cs_patchedName);
	int const partsBefore = m_patch.getPartRequests();

	std::optional<TestHttpResponder> web;
	std::optional<SecondRunScript> login;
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
	// The second character's player: played from the lobby, as after the first choice, where
	// the lobby's scene stands a copy of it.
	int32 shownPlayer = 0;
	bool shown = false;
	road.run("LobbyMainWindow", [&](Window & window) {
		LobbyMainWindow & lobby = static_cast<LobbyMainWindow &>(window);
		std::shared_ptr<Object> const & player = lobby.getSession()->getPlayer();
		shownPlayer = player ? player->getNetworkId() : 0;
		std::shared_ptr<Object> const & copy = lobby.getScene().getFocusCopy();
		shown = lobby.getSession().get() == session && copy && copy->getObjectTemplateName().getStdString() == cs_playerTemplate;
	}, [](Window & window) {
		LobbyMainWindow & lobby = static_cast<LobbyMainWindow &>(window);
		std::shared_ptr<Object> const & player = lobby.getSession()->getPlayer();
		return player && player->getNetworkId() == static_cast<int32>(cs_secondPlayerId) && lobby.getScene().getFocusCopy();
	});

	int const status = runRoadInChild(road, input, [&] {
		web.emplace(bodies, 3);
		login.emplace(m_server, m_zone);
		return web->getPort();
	}, [&](int const exitStatus) {
		ChildChecks checks;
		checks.expect(road.isFinished(), "the second run's road finished");
		// The last cluster preselected.
		checks.expect(preselected == 1, "the last cluster preselected");
		// The lobby with the first character; the selection with both; the second chosen,
		// whose new player the lobby shows.
		checks.expect(lobbyPlayer == static_cast<int32>(cs_playerId), "the lobby's player");
		checks.expect(listed == std::vector<std::string>{"Wayfarer", "Pathfinder"}, "both characters listed");
		checks.expect(shownPlayer == static_cast<int32>(cs_secondPlayerId) && shown, "the new player shown");
		for (std::string const & line : m_errors.informations())
			checks.expect(line.find(cs_password) == std::string::npos, "no password in the log");
		return checks.answer(exitStatus);
	});
	ASSERT_TRUE(login && web);
	login->thread.join();
	web->finish();

	EXPECT_EQ(status, 0);
	// The device reports and the zone login carry the install id.
	EXPECT_EQ(login->checkReport.installId, cs_installId);
	EXPECT_EQ(login->checkReport.deviceId, "iid:7");
	EXPECT_EQ(login->loginReport.installId, cs_installId);
	EXPECT_EQ(login->loginReport.deviceId, "iid:7");
	ASSERT_TRUE(login->zoneLoggedIn);
	EXPECT_EQ(static_cast<int32>(login->zoneLogin.installId), cs_installId);
	EXPECT_EQ(login->zoneLogin.deviceId, "iid:7");
	// Nothing typed: the remembered name and password.
	ASSERT_TRUE(login->loggedIn);
	EXPECT_EQ(login->credentials.name, "road@example.com");
	EXPECT_EQ(login->credentials.password, cs_password);
	// No patch: the file matched; the first run's copy stands.
	EXPECT_EQ(m_patch.getPartRequests(), partsBefore);
	EXPECT_EQ(m_patch.getRequestedFiles().size(), 1u);
	EXPECT_EQ(readWholeFile(caches() + "/" + cs_patchedName), patchedBefore);
	// The last cluster sent again; the second character chosen and answered.
	EXPECT_EQ(login->chosenCluster, "south");
	EXPECT_EQ(login->selected, ZoneFrames::makeId(0x21));
	EXPECT_TRUE(login->answered);
	EXPECT_EQ(m_server.getReceivedBytes().find(cs_password), std::string::npos);
}
