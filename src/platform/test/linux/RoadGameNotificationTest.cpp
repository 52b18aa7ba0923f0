// The zone server's own notices on the real program: in the lobby, each "GameNotification"
// shows through the lobby's notification helper, with the default icon and no sound for CRCs
// 0; two identical messages make two notices; using one dismisses it; and the server's
// hundred-and-first live notice ends the oldest.
#include "RoadTestFixture.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/ui/GameNotificationUiHelper.h"
#include "shared/window/lobby/LobbyMainWindow.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"

#include "shared/event/EventContext.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

using namespace RoadTestNamespace;

namespace RoadGameNotificationTestNamespace
{
	std::string const cs_welcome("Welcome to the march");
	int const cs_laterNotices = 100;

	// What the road saw of the lobby's notices.
	struct NoticesSeen
	{
		std::vector<std::string> firstTexts;
		bool distinct = false;
		bool defaultIcons = false;
		bool silent = false;
		size_t afterActivation = 0;
		std::string remaining;
		size_t finalCount = 0;
		std::string oldest;
		std::string newest;
		bool welcomeLeft = true;
	};

	// The zone server's notices the lobby lists (the controllers' own, such as the unspent
	// points of the road's player, left out).
	std::vector<std::shared_ptr<GameNotification>> noticesOf(Window & window)
	{
		std::vector<std::shared_ptr<GameNotification>> zones;
		for (std::shared_ptr<GameNotification> const & notice : static_cast<LobbyMainWindow &>(window).getGameNotificationUiHelper().getNotifications())
			if (notice->getText() == cs_welcome || notice->getText().rfind("Notice ", 0) == 0)
				zones.push_back(notice);
		return zones;
	}
}

using namespace RoadGameNotificationTestNamespace;

TEST_F(RoadTest, theZoneServersNoticesShowInTheLobbyAndTheHundredAndFirstEndsTheOldest)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::atomic<bool> activated(false);
	bool laterSent = false;
	ServerScript login(m_server, nullptr, m_zone, [&activated, &laterSent](TestZoneServer & zone) {
		// A character that stays out of the world: the lobby opens; then two identical notices.
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, false)};
		for (ZoneFrame const & frame : playerFrames())
			frames.push_back(frame);
		frames.push_back(ZoneFrames::gameNotification(cs_welcome, 0, 0));
		frames.push_back(ZoneFrames::gameNotification(cs_welcome, 0, 0));
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		// Once the road has used one, within a bounded wait: a hundred more.
		auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
		WireFrame frame;
		while (!activated && std::chrono::steady_clock::now() < until)
			zone.getPeer().receiveFrame(frame, 20);
		std::vector<ZoneFrame> later;
		for (int i = 1; i <= cs_laterNotices; ++i)
			later.push_back(ZoneFrames::gameNotification("Notice " + std::to_string(i), 0, 0));
		laterSent = activated && zone.getPeer().sendBytes(TestZoneServer::encode(later));
		return laterSent;
	});
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	signIn(road);
	chooseSecondCluster(road, clusters);
	NoticesSeen seen;
	road.run("LobbyMainWindow", [&seen, &activated](Window & window) {
		std::vector<std::shared_ptr<GameNotification>> const shown = noticesOf(window);
		seen.distinct = shown[0] != shown[1];
		seen.defaultIcons = seen.silent = true;
		for (std::shared_ptr<GameNotification> const & notice : shown)
		{
			seen.firstTexts.push_back(notice->getText());
			seen.defaultIcons = seen.defaultIcons && notice->getIcon() && notice->getIcon()->getName() == IconList::getDefaultFileName();
			seen.silent = seen.silent && !notice->getSoundTemplate();
		}
		// Its button has no action: using it dismisses it.
		shown[0]->executeAction();
		GameNotificationActionExecutedEvent::fire(*GameNotificationManager::getLocalEventContext(), shown[0]);
		seen.afterActivation = noticesOf(window).size();
		seen.remaining = noticesOf(window).empty() || noticesOf(window)[0] != shown[1] ? std::string() : noticesOf(window)[0]->getText();
		activated = true;
	}, [](Window & window) { return noticesOf(window).size() == 2; });
	road.run("LobbyMainWindow", [&seen](Window & window) {
		std::vector<std::shared_ptr<GameNotification>> const shown = noticesOf(window);
		seen.finalCount = shown.size();
		seen.welcomeLeft = false;
		// The helper lists the newest first; notices of one second come in no set order.
		for (std::shared_ptr<GameNotification> const & notice : shown)
		{
			seen.welcomeLeft = seen.welcomeLeft || notice->getText() == cs_welcome;
			if (notice->getText() == "Notice 1")
				seen.oldest = notice->getText();
			if (notice->getText() == "Notice " + std::to_string(cs_laterNotices))
				seen.newest = notice->getText();
		}
	}, [](Window & window) {
		std::vector<std::shared_ptr<GameNotification>> const shown = noticesOf(window);
		return std::any_of(shown.begin(), shown.end(), [](std::shared_ptr<GameNotification> const & notice) { return notice->getText() == "Notice " + std::to_string(cs_laterNotices); });
	});

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	EXPECT_TRUE(laterSent);
	EXPECT_EQ(seen.firstTexts, (std::vector<std::string>{cs_welcome, cs_welcome}));
	EXPECT_TRUE(seen.distinct);
	EXPECT_TRUE(seen.defaultIcons);
	EXPECT_TRUE(seen.silent);
	EXPECT_EQ(seen.afterActivation, 1u);
	EXPECT_EQ(seen.remaining, cs_welcome);
	// The hundredth of the later ones was the hundred-and-first live notice.
	EXPECT_EQ(seen.finalCount, 100u);
	EXPECT_EQ(seen.oldest, "Notice 1");
	EXPECT_EQ(seen.newest, "Notice 100");
	EXPECT_FALSE(seen.welcomeLeft);
}
