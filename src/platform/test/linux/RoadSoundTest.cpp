// The program with a sound device: the set-up is given OpenAL Soft's loopback device in
// place of the default one, and each frame's sound is rendered from it between the frames.
#include "RoadTestFixture.h"

using namespace RoadTestNamespace;

namespace RoadSoundTestNamespace
{
	typedef RoadLoopbackTest RoadSoundTest;
}

using namespace RoadSoundTestNamespace;

// Before the sign-in nothing plays (the front end's music starts with the loading); a tap on
// the account window's remember switch renders the kit's click.
TEST_F(RoadSoundTest, aButtonTapRendersTheKitsClick)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}}, 2);
	bool checked = false;
	std::thread script([&] {
		uint32_t codeVersion = 0;
		checked = m_server.acceptClient([] {}, LoopbackServer::cms_startUpMilliseconds) && m_server.runCheck([] {}, true, 0, codeVersion) && m_server.getPeer().waitForClose();
	});
	SoundHeard heard;
	renderEveryFrame(heard);
	RoadDriver road(m_input, m_errors);
	road.waitFor("AccountWindow", [](Window & window) { return static_cast<AccountWindow &>(window).getStatus() == AccountWindow::S_loginAllowed; });
	road.run("AccountWindow", [&heard](Window &) { heard.tapped = heard.levels.size(); });
	road.tap("AccountWindow", "RememberPassword");
	road.waitFor("AccountWindow", [&heard](Window &) { return heard.levels.size() > heard.tapped + 10; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	script.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	EXPECT_TRUE(checked);
	EXPECT_FALSE(m_errors.hasInformationContaining("no sound device"));
	ASSERT_GT(heard.tapped, 0u);
	EXPECT_LT(loudestBetween(heard.levels, 0, heard.tapped), 1.0e-4f) << "before the tap";
	EXPECT_GT(loudestBetween(heard.levels, heard.tapped, heard.tapped + 10), 0.02f) << "the click";
}

// The front end's music starts as the loading ends and the cluster window opens, and goes on
// playing there, frame after frame (its notes fall away but never to silence); the frames
// before, after the sign-in's clicks, are silent.
TEST_F(RoadSoundTest, theFrontEndMusicPlaysOnFromTheEndOfTheLoading)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, nullptr, m_zone, [](TestZoneServer &) { return true; });
	SoundHeard heard;
	renderEveryFrame(heard);
	RoadDriver road(m_input, m_errors);
	signIn(road);
	size_t opened = 0;
	road.run("SelectClusterWindow", [&heard, &opened](Window &) { opened = heard.levels.size(); });
	// The frames' clock runs on, as the music's stream is fed by the frames.
	road.waitFor("SelectClusterWindow", [this, &heard, &opened](Window &) {
		m_clock.advanceSeconds(0.1);
		return heard.levels.size() > opened + 40;
	});

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(road.isFinished());
	EXPECT_TRUE(login.loggedIn);
	ASSERT_GT(opened, 20u);
	EXPECT_LT(loudestBetween(heard.levels, opened - 10, opened), 1.0e-4f) << "before the cluster window";
	float quietest = 1.0f;
	for (size_t frame = opened + 10; frame < std::min(opened + 40, heard.levels.size()); ++frame)
		quietest = std::min(quietest, heard.levels[frame]);
	EXPECT_GT(quietest, 0.004f) << "the music, every frame from the 10th on the cluster window";
	EXPECT_GT(loudestBetween(heard.levels, opened, opened + 40), 0.05f) << "the music's notes";
}
