#include "RoadTestFixture.h"

#include "shared/window/PatchWindow.h"

using namespace RoadTestNamespace;

namespace RoadFailureTestNamespace
{
	std::map<std::string, std::string> statusOnly()
	{
		return {{"/quillmarch/62020/status.txt", cs_status}};
	}

	// The account window's own check, allowed; the connection closed by the client.
	bool allowedCheck(TestLoginServer & server)
	{
		uint32_t codeVersion = 0;
		return server.acceptClient([] {}, LoopbackServer::cms_startUpMilliseconds) && server.runCheck([] {}, true, 0, codeVersion) && server.getPeer().waitForClose();
	}

	// The account window with the notice on top: the notice's title and text, and the window
	// under it.
	struct NoticeSeen
	{
		std::string title;
		std::string text;
		std::string under;
		bool gone = false;
		bool checkedAgain = false;
	};

	// The notice, its "Ok", and the account window's next check allowing logins.
	void answerNotice(RoadDriver & road, NoticeSeen & seen)
	{
		road.run("NotifyWindow", [&seen](Window & window) {
			seen.title = static_cast<NotifyWindow &>(window).getTitle();
			seen.text = static_cast<NotifyWindow &>(window).getText();
			seen.under = window.getNext() ? window.getNext()->getName() : std::string();
		});
		road.tap("NotifyWindow", "Ok");
		road.waitFor("AccountWindow", [&seen](Window & window) {
			seen.gone = !NotifyWindow::isOpen();
			seen.checkedAgain = static_cast<AccountWindow &>(window).getStatus() == AccountWindow::S_loginAllowed;
			return seen.gone && seen.checkedAgain;
		});
	}
}

using namespace RoadFailureTestNamespace;

// A refused password: the server's failure code names the notice, whose text takes the
// server's pairs; its "Ok" leaves the account window, which checks the service again.
TEST_F(RoadTest, aWrongPasswordEndsAtTheAccountWindowUnderTheNoticeTheServerNamesFilledWithItsPairs)
{
	TestHttpResponder web(statusOnly(), 2);
	TestLoginServer::Credentials credentials;
	bool refused = false;
	bool checkedAgain = false;
	std::thread script([&] {
		uint32_t codeVersion = 0;
		refused = allowedCheck(m_server) && m_server.acceptClient([] {}) && m_server.runCheck([] {}, true, 0, codeVersion) && m_server.receiveCredentials(credentials, [] {}) && m_server.send("UserAuthenticateFailure", TestLoginServer::authenticateFailure(wireTypeId("auth_fail_password"), {{"%ACCOUNT%", "road@example.com"}, {"%TRIES%", "2"}}));
		checkedAgain = refused && allowedCheck(m_server);
	});
	RoadDriver road(m_input, m_errors);
	signIn(road);
	NoticeSeen seen;
	answerNotice(road, seen);

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	script.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	EXPECT_TRUE(refused);
	EXPECT_EQ(credentials.password, cs_password);
	EXPECT_EQ(seen.title, "Wrong password");
	EXPECT_EQ(seen.text, "The password for road@example.com is not right; 2 tries are left.");
	EXPECT_EQ(seen.under, "AccountWindow");
	EXPECT_TRUE(seen.gone);
	EXPECT_TRUE(checkedAgain);
	EXPECT_EQ(m_server.getReceivedBytes().find(cs_password), std::string::npos);
}

// A refused version: the account window shows that an update is required, sends no
// credentials, and checks again once the reconnect delay (the kit's 15 s) has passed on the
// program's clock.
TEST_F(RoadTest, aRefusedVersionShowsThatAnUpdateIsRequiredAndChecksAgainAfterTheReconnectDelay)
{
	TestHttpResponder web(statusOnly(), 2);
	std::vector<uint32_t> received;
	bool refused = false;
	bool checkedAgain = false;
	std::thread script([&] {
		WireFrame frame;
		refused = m_server.acceptClient([] {}, LoopbackServer::cms_startUpMilliseconds) && m_server.receiveFrame(frame, [] {}) && m_server.send("ClientVersionResponseMessage_1_7_1", TestLoginServer::versionAnswer(3));
		if (refused)
			received.push_back(frame.type);
		// Whatever comes before the client closes.
		while (refused && m_server.getPeer().receiveFrame(frame))
			if (frame.type != wireTypeId("TimeSyncRequest"))
				received.push_back(frame.type);
		checkedAgain = refused && allowedCheck(m_server);
	});
	RoadDriver road(m_input, m_errors);
	bool updateShown = false;
	std::vector<std::string> shownOnPage;
	road.waitFor("AccountWindow", [&updateShown, &shownOnPage](Window & window) {
		AccountWindow & account = static_cast<AccountWindow &>(window);
		updateShown = account.getBoolean(CrcString("account|updateRequired"));
		shownOnPage.clear();
		for (char const * const name : {"UpdateRequired", "ServerDown", "ContactingServer", "PasswordRemembered", "PasswordNotRemembered"})
			if (showsControl(window, name))
				shownOnPage.push_back(name);
		return account.getStatus() == AccountWindow::S_updateRequired && account.getStep() == 7;
	});
	// A second of the program's clock each frame (a frame takes at most one), until the
	// window leaves its wait.
	int waited = 0;
	road.waitFor("AccountWindow", [this, &waited](Window & window) {
		if (static_cast<AccountWindow &>(window).getStep() != 7)
			return true;
		m_clock.advanceSeconds(1.0);
		++waited;
		return false;
	}, 60);
	road.waitFor("AccountWindow", [](Window & window) { return static_cast<AccountWindow &>(window).getStatus() == AccountWindow::S_loginAllowed; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	script.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	EXPECT_TRUE(refused);
	EXPECT_TRUE(updateShown);
	// The kit's page says so, and that the password is not remembered.
	EXPECT_EQ(shownOnPage, (std::vector<std::string>{"UpdateRequired", "PasswordNotRemembered"}));
	EXPECT_GE(waited, 15);
	EXPECT_LE(waited, 16);
	EXPECT_TRUE(checkedAgain);
	// The refused check went no further than its version.
	EXPECT_EQ(received, std::vector<uint32_t>{wireTypeId("ClientVersionMessage_0001")});
}

// A patch whose bytes do not match the listed CRC: nothing is renamed into place, no
// temporary file is left, the earlier copy stays as it was, and the account window comes
// back under "patch_abort_write".
TEST_F(RoadTest, aPatchFileWithABadCrcLeavesTheEarlierCopyAndEndsAtTheAccountWindow)
{
	std::string const earlier("An earlier copy of the road's file.");
	std::filesystem::create_directories(caches() + "/system");
	{
		std::FILE * const file = std::fopen((caches() + "/" + cs_patchedName).c_str(), "wb");
		ASSERT_NE(file, nullptr);
		std::fwrite(earlier.data(), 1, earlier.size(), file);
		std::fclose(file);
	}
	m_patch.setFault(TestPatchServer::F_wrongByte);
	TestHttpResponder web(statusOnly(), 2);
	bool served = false;
	bool checkedAgain = false;
	std::thread script([&] {
		auto const idle = [] {};
		uint32_t codeVersion = 0;
		TestLoginServer::Credentials credentials;
		std::vector<TestLoginServer::FileEntry> files(1);
		files[0].name = cs_patchedName;
		files[0].crc = TestLoginServer::dataCrc(cs_patched);
		files[0].length = static_cast<uint32_t>(cs_patched.size());
		served = allowedCheck(m_server) && m_server.acceptClient(idle) && m_server.runCheck(idle, true, 0, codeVersion) && m_server.receiveCredentials(credentials, idle) && m_server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, files, std::string("road-account-id!", 16), false)) && m_server.receivePatchAddressRequest(idle) && m_server.send("PatchServerAddressResponse", TestLoginServer::patchServerAddresses({{cg_loopbackIpv4, m_patch.getPort()}})) && m_patch.acceptClient(idle) && m_patch.serve([this] { return m_patch.getPartRequests() == 2; }, idle);
		checkedAgain = served && allowedCheck(m_server);
	});
	RoadDriver road(m_input, m_errors);
	signIn(road);
	road.waitFor("PatchWindow");
	NoticeSeen seen;
	answerNotice(road, seen);

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	script.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	EXPECT_TRUE(served);
	EXPECT_EQ(m_patch.getRequestedFiles(), std::vector<std::string>{cs_patchedName});
	EXPECT_EQ(seen.title, "Update failed");
	EXPECT_EQ(seen.text, std::string(cs_patchedName) + " could not be updated. Please try again.");
	EXPECT_EQ(seen.under, "AccountWindow");
	EXPECT_TRUE(checkedAgain);
	EXPECT_EQ(readWholeFile(caches() + "/" + cs_patchedName), earlier);
	std::vector<std::string> left;
	for (auto const & entry : std::filesystem::directory_iterator(caches() + "/system"))
		left.push_back(entry.path().filename().string());
	EXPECT_EQ(left, std::vector<std::string>{"road_patch.tab"});
}

// A web server that takes the connection and never answers: after the status request's
// time-out (10 s of the program's clock) the window waits the retry delay (the kit's 3 s)
// and asks again; no status text is shown and the login server is not contacted.
TEST_F(RoadTest, aWebServerThatNeverAnswersTimesOutAndTheCheckGoesOnWithAnotherRequest)
{
	LoopbackServer silent;
	RoadDriver road(m_input, m_errors);
	road.waitFor("AccountWindow", [](Window & window) { return static_cast<AccountWindow &>(window).getStep() == 1; });
	int timedOut = 0;
	road.waitFor("AccountWindow", [this, &timedOut](Window & window) {
		if (static_cast<AccountWindow &>(window).getStep() == 7)
			return true;
		m_clock.advanceSeconds(1.0);
		++timedOut;
		return false;
	}, 60);
	int retried = 0;
	road.waitFor("AccountWindow", [this, &retried](Window & window) {
		if (static_cast<AccountWindow &>(window).getStep() != 7)
			return true;
		m_clock.advanceSeconds(1.0);
		++retried;
		return false;
	}, 60);
	std::string shownStatus("unread");
	int32 status = -1;
	std::vector<std::string> shownOnPage;
	road.waitFor("AccountWindow", [&](Window & window) {
		AccountWindow & account = static_cast<AccountWindow &>(window);
		shownStatus = account.getString(CrcString("account|serverStatus"));
		status = account.getStatus();
		shownOnPage.clear();
		for (char const * const name : {"UpdateRequired", "ServerDown", "ContactingServer"})
			if (showsControl(window, name))
				shownOnPage.push_back(name);
		return account.getStep() == 1;
	});

	EXPECT_EQ(runRoad(road, silent.getPort()), 0);
	int connections = 0;
	while (silent.accept(0))
		++connections;

	EXPECT_TRUE(road.isFinished());
	EXPECT_GE(timedOut, 10);
	EXPECT_LE(timedOut, 11);
	EXPECT_GE(retried, 3);
	EXPECT_LE(retried, 4);
	EXPECT_EQ(connections, 2);
	EXPECT_EQ(shownStatus, "");
	EXPECT_EQ(status, AccountWindow::S_contactingServer);
	// The kit's page says the server is being contacted.
	EXPECT_EQ(shownOnPage, std::vector<std::string>{"ContactingServer"});
	EXPECT_TRUE(m_server.getReceivedBytes().empty());
}
