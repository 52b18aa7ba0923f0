#include "RoadTestFixture.h"

using namespace RoadTestNamespace;

// A suspension longer than the configuration's restart limit (the kit's 120 s), seen as a
// jump of the calendar clock between two frames in the world: the user interface starts
// again, the zone connection closes, and the new account window logs in by itself with the
// remembered password. A jump of 119 s changes nothing.
TEST_F(RoadTest, aSuspensionOf121SecondsInTheWorldRestartsTheUserInterfaceWhichLogsInAgainByItself)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 6);
	bool zoneClosed = false;
	bool loggedInAgain = false;
	TestLoginServer::Credentials again;
	ServerScript login(m_server, nullptr, m_zone, [&](TestZoneServer & zone) {
		if (!enterWorld(zone))
			return false;
		// Until the client closes the zone connection, within a bounded wait.
		zoneClosed = zone.getPeer().waitForClose(10000);
		// The new account window's check, then its login with the remembered password.
		auto const idle = [] {};
		uint32_t codeVersion = 0;
		loggedInAgain = zoneClosed && m_server.acceptClient(idle) && m_server.runCheck(idle, true, 0, codeVersion) && m_server.getPeer().waitForClose() && m_server.acceptClient(idle) && m_server.runCheck(idle, true, 0, codeVersion) && m_server.receiveCredentials(again, idle) && m_server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, {}, std::string("road-account-id!", 16), cs_clusters, false));
		return loggedInAgain;
	});
	RoadDriver road(m_input, m_errors);
	signIn(road, false, true);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);
	WorldSeen world;
	reachWorld(road, world);
	road.run("ClientGameServerWindow", [this](Window &) { m_clock.advanceCalendarSeconds(119); });
	bool stillInWorld = false;
	road.run("ClientGameServerWindow", [this, &stillInWorld](Window & window) {
		// The top window beneath the debug overlay.
		Window const * top = WindowManager::getTopWindow();
		if (top && std::string(top->getName()) == "ClientDebugWindow")
			top = top->getNext();
		stillInWorld = top == &window && DynamicData::isInstantiated();
		m_clock.advanceCalendarSeconds(121);
	});
	bool sessionLeft = true;
	road.waitFor("AccountWindow", [&sessionLeft](Window &) {
		sessionLeft = DynamicData::isInstantiated();
		return true;
	});
	road.waitFor("SelectClusterWindow");

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	EXPECT_TRUE(world.playerInWorld);
	EXPECT_TRUE(stillInWorld);
	EXPECT_FALSE(sessionLeft);
	EXPECT_TRUE(zoneClosed);
	ASSERT_TRUE(loggedInAgain);
	EXPECT_EQ(again.name, "road@example.com");
	EXPECT_EQ(again.password, cs_password);
	EXPECT_NE(again.loginId, login.credentialsAfterPatch.loginId);
}
