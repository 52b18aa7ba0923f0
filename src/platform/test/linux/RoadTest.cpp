#include "RoadTestFixture.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/network/RemoteTimeSource.h"
#include "shared/particle/ParticleAppearance.h"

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
	// The frames of the loading in which the web server held a connection without its request.
	int unsentFrames = 0;
	road.run("LoadWindow", [&](Window &) { chainEntries = ProjectInitializeChain::getNumberOfEntries(); }, [&](Window & window) {
		AssetLoader const & loader = static_cast<LoadWindow &>(window).getLoader();
		pending.push_back(loader.getNumberOfPendingRequests());
		unsentFrames += web.isWaitingForRequest() ? 1 : 0;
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
	ClusterPageSeen clusterPage;
	// The configuration's texts of the servers' player counts, the table's own cluster counting none.
	std::vector<std::string> populationTexts;
	road.run("SelectClusterWindow", [&populationTexts](Window &) {
		populationTexts = {ClientGameConfig::getPopulationCategoryText(12), ClientGameConfig::getPopulationCategoryText(3), ""};
	});
	chooseSecondCluster(road, clusters, &clusterPage);
	WorldSeen world;
	reachWorld(road, world);
	// The prop's glow: the clock runs on a tenth of a second a frame until the effect has
	// shown its sparks and left the world.
	bool glowSeen = false;
	bool glowWithSparks = false;
	bool glowGone = false;
	float glowLastTime = 0.0f;
	road.run("ClientGameServerWindow", [](Window &) {}, [&](Window & window) {
		std::shared_ptr<ClientEffectObject const> const glow = findGlow(*static_cast<ClientGameServerWindow &>(window).getSession());
		if (glow)
		{
			glowSeen = true;
			glowLastTime = glow->getCurrentTime();
			for (int index = 0; index < glow->getNumberOfChildObjects(); ++index)
				glowWithSparks = glowWithSparks || dynamic_cast<ParticleAppearance const *>(glow->getChildObject(index)->getAppearance().get()) != nullptr;
		}
		else if (glowSeen)
		{
			glowGone = true;
			return true;
		}
		m_clock.advanceSeconds(0.1);
		return false;
	}, 200);

	// The kit, which the program runs in, and the test's working directory, before and after.
	std::string const workingDirectory = getWorkingDirectory();
	std::map<std::string, std::string> const kitBefore = snapshotDirectory(m_kit.getPath());
	std::map<std::string, std::string> const workingBefore = snapshotDirectory(workingDirectory, false);
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	std::vector<std::string> const requests = web.finish();
	// Each text's request follows its connection at once: the blurb's connection is not made
	// at the loading's start to wait unsent through the steps before it (at most the frame
	// that makes it may see it waiting).
	std::vector<double> const delays = web.getDelaysMilliseconds();
	ASSERT_EQ(delays.size(), 3u);
	EXPECT_LE(unsentFrames, 1) << "the delays in ms: " << delays[0] << ", " << delays[1] << ", " << delays[2];
	// Nothing was written outside the two user directories.
	EXPECT_EQ(changesBetween(kitBefore, snapshotDirectory(m_kit.getPath())), std::vector<std::string>());
	EXPECT_EQ(changesBetween(workingBefore, snapshotDirectory(workingDirectory, false)), std::vector<std::string>());
	EXPECT_EQ(getWorkingDirectory(), workingDirectory);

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
	// The kit's page: a row per cluster with its population, the chosen one marked.
	EXPECT_EQ(clusterPage.rows, (std::vector<std::string>{"Name0", "Name1", "Name2"}));
	EXPECT_EQ(clusterPage.populations, populationTexts);
	EXPECT_FALSE(populationTexts[0].empty());
	EXPECT_EQ(clusterPage.chosenBefore, std::vector<std::string>{"Chosen0"});
	EXPECT_EQ(clusterPage.chosenAfter, std::vector<std::string>{"Chosen1"});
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
	// Its player property holds the block the zone sent.
	EXPECT_EQ(world.playerName, "Wayfarer");
	EXPECT_EQ(world.lastCluster, "south");
	EXPECT_NE(readWholeFile(documents() + "/preferences.xml").find("south"), std::string::npos);

	// The prop glowed with its sparks for the glow's window and was gone after it; nothing of
	// it was left at the exit.
	EXPECT_TRUE(glowSeen);
	EXPECT_TRUE(glowWithSparks);
	EXPECT_TRUE(glowGone);
	EXPECT_GE(glowLastTime, SampleKitFiles::cms_glowEnd - 0.15f);
	for (std::string const & line : m_errors.informations())
		EXPECT_EQ(line.find("reportLeaks"), std::string::npos) << line;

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
	// After the creation the zone answers the clock request still open and each one after it.
	std::atomic<size_t> clockAnswers{0};
	ServerScript login(m_server, nullptr, m_zone, [&created, &clockAnswers](TestZoneServer & zone) {
		if (!createCharacter(zone, created) || zone.getClockRequestTimes().empty())
			return false;
		uint32_t const open = zone.getClockRequestTimes().back();
		if (!zone.send(ZoneFrames::clockAnswer(open, open)))
			return false;
		WireFrame frame;
		while (clockAnswers < 3 && zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("TimeSyncRequest"))
			{
				uint32_t const time = WireParser(frame.payload).u32();
				if (!zone.send(ZoneFrames::clockAnswer(time, time)))
					return false;
				++clockAnswers;
			}
		return clockAnswers == 3;
	});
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
	createTheCharacter(road);
	std::string playerTemplate;
	road.run("QuickJoinWindow", [&](Window & window) {
		std::shared_ptr<Object> const & player = static_cast<QuickJoinWindow &>(window).getSession()->getPlayer();
		playerTemplate = player ? player->getObjectTemplateName().getStdString() : std::string();
	});
	// The quick-join window keeps the zone connection going: with each answer in, the clock
	// moves past the next synchronisation and the client asks again. It moves only while no
	// request is open, so that none waits long enough to count as lost.
	int clockSteps = 0;
	road.waitFor("QuickJoinWindow", [this, &clockAnswers, &clockSteps](Window & window) {
		if (clockAnswers >= 3)
			return true;
		std::shared_ptr<ZoneConnection> const & zone = static_cast<QuickJoinWindow &>(window).getSession()->getZoneConnection();
		if (zone && zone->getRemoteTimeSource().isSynchronized() && !zone->getRemoteTimeSource().isRequestPending())
		{
			m_clock.advanceSeconds(11.0);
			++clockSteps;
		}
		return false;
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
	EXPECT_EQ(clockAnswers, 3u);
	EXPECT_GE(clockSteps, 1);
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
// connection it holds the set-up's 103 handlers (the game-notification handler among them) and
// the connection's 74, each id under a handler of its own class, and the login table holds the
// connect-to-zone handler.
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
	EXPECT_EQ(seen.entries, 177u);
	EXPECT_EQ(seen.distinctNames, seen.entries) << "every id under a handler of its own class";
	EXPECT_EQ(seen.unnamed, 0u);
	EXPECT_TRUE(seen.gameNotification);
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
