// The notices of people and progress on the real program, from the test zone server's frames:
// a friend coming online and a tell show on the heads-up display; the friend notice's action
// (its button in the display's list) opens the kit's status "menu", the tell's reply goes back
// as "ChatFromClient"; then guild invitations, an achievement sent twice, the first death, the
// daily reward's availability and a plain notice show; the plain notice in the banner and the
// list; and the "menu" page's daily-reward panel shows the granted cash and "Claim" reaches the
// zone server.
#include "RoadTestFixture.h"

#include "shared/window/HudWindow.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "starterDataKit/DungeonKitFiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

using namespace RoadTestNamespace;

namespace RoadNoticeKindsTestNamespace
{
	std::string const cs_friendsOnline("1 friends online");
	std::string const cs_guildInvitations("3 guild invitations");
	std::string const cs_firstDeath("You died. Potions and better gear keep you alive.");
	std::string const cs_dailyReward("Your daily reward is waiting.");
	std::string const cs_plainNotice("The old mill opens at dawn.");
	std::string const cs_achievementPrefix("Achievement earned: ");
	std::string const cs_reply("see you there");
	uint32_t const cs_grantedCash = 250;

	HudWindow & displayOf(Window & window)
	{
		return static_cast<ClientGameServerWindow &>(window).getHudWindow();
	}

	std::shared_ptr<UiPage> const & displayPageOf(Window & window)
	{
		return static_cast<ClientGameServerWindow &>(window).getSession()->getZoneUiPage();
	}

	// The display's notices, newest first, by the list's row labels.
	std::vector<std::string> listedNotices(Window & window)
	{
		HudWindow & hud = displayOf(window);
		std::vector<std::string> texts;
		int32 const count = hud.getInteger(CrcString("gameNotification|numberOfNotifications"));
		for (int32 row = 0; row < count; ++row)
			texts.push_back(hud.getString(CrcString(("gameNotification|text_" + std::to_string(row)).c_str())));
		return texts;
	}

	// Whether the display's page shows the control now.
	bool showsOnDisplay(Window & window, char const * const controlName)
	{
		std::shared_ptr<UiControl> const control = displayPageOf(window) ? displayPageOf(window)->findControl(CrcString(controlName)) : std::shared_ptr<UiControl>();
		return control && control->isVisible(displayOf(window), std::string());
	}

	bool listsNotice(Window & window, std::string const & text)
	{
		std::vector<std::string> const texts = listedNotices(window);
		return std::find(texts.begin(), texts.end(), text) != texts.end();
	}

	bool isRheasTell(std::string const & text)
	{
		return text.find("Rhea") != std::string::npos && text.find("meet at the mill") != std::string::npos;
	}

	// The list's row (of the three the kit's page shows) whose notice passes; -1 without one.
	int listRowOf(Window & window, std::function<bool(std::string const &)> const & passes)
	{
		std::vector<std::string> const texts = listedNotices(window);
		for (size_t row = 0; row < texts.size() && row < 3; ++row)
			if (passes(texts[row]))
				return static_cast<int>(row);
		return -1;
	}

	// What the road saw.
	struct KindNoticesSeen
	{
		bool peopleShown = false;
		int friendRow = -1;
		std::string statusPage;
		int tellRow = -1;
		std::vector<std::string> progress;
		bool bannerShown = false;
		std::string banner;
		bool plainListed = false;
		int32 cash = -1;
		bool claimShown = false;
	};

	// What the zone server heard: the reply's text and the claims.
	struct ReplyHeard
	{
		std::string chat;
	};
}

using namespace RoadNoticeKindsTestNamespace;

TEST_F(RoadTest, theZonesPeopleAndProgressNoticesShowOnTheDisplayTheirActionsWorkAndTheMenuClaimsTheDailyReward)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::atomic<bool> inWorld(false);
	std::atomic<bool> granted(false);
	ReplyHeard heard;
	uint32_t const achievement = Crc::calculate("first_blood");
	ServerScript login(m_server, nullptr, m_zone, [&](TestZoneServer & zone) {
		// The tutorial dungeon, whose display is the kit's heads-up page; a player who has never died.
		PlayerBaselines player = roadPlayer();
		player.counters[0] = 0;
		std::vector<ZoneFrame> const enter{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines(player))};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(enter)))
			return false;
		// Each wait is bounded; what the client sends meanwhile is read.
		WireFrame frame;
		auto const waitUntil = [&zone, &frame](std::function<bool()> const & done, std::function<void()> const & read) {
			auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
			while (!done() && std::chrono::steady_clock::now() < until)
				if (zone.getPeer().receiveFrame(frame, 20))
					read();
			return done();
		};
		if (!waitUntil([&inWorld] { return inWorld.load(); }, [] {}))
			return false;
		// People: a friend online and a tell.
		std::vector<ZoneFrame> const people{ZoneFrames::friendListBegin(), ZoneFrames::friendList({ZoneFrames::FriendEntry{ZoneFrames::makeId(0x50), "Zephyr", 0, 6, false}}), ZoneFrames::friendListEnd(),
			ZoneFrames::friendStatus(Crc::calculate("Zephyr"), true, 0, 0, std::string(16, '\0'), false, 6, true), ZoneFrames::tell("Rhea", 0xff12ab09u, "meet at the mill")};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(people)))
			return false;
		if (!waitUntil([&heard] { return !heard.chat.empty(); }, [&frame, &heard] {
				if (frame.type == wireTypeId("ChatFromClient"))
				{
					WireParser fields(frame.payload);
					heard.chat = fields.str();
				}
			}))
			return false;
		// Progress: three guild invitations, one achievement twice, the first death, the daily
		// reward available (its next time an hour on), and a plain notice.
		uint64_t const nextReward = static_cast<uint64_t>(std::time(nullptr)) + 3600;
		std::vector<ZoneFrame> const progress{ZoneFrames::guildAddInvite("Ironwood"), ZoneFrames::guildAddInvite("Lantern"), ZoneFrames::guildAddInvite("Moss"), ZoneFrames::objectIds("AddAchievements", cs_playerId, {achievement}),
			ZoneFrames::objectIds("AddAchievements", cs_playerId, {achievement}), ZoneFrames::objectId("AddDeath", cs_playerId), ZoneFrames::dailyRewardData(true, 2, nextReward), ZoneFrames::gameNotification(cs_plainNotice, 0, 0)};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(progress)))
			return false;
		// Once the road has seen them: the reward granted.
		return waitUntil([&granted] { return granted.load(); }, [] {}) && zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::dailyRewardGranted(false, cs_grantedCash)}));
	});
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", [&inWorld](Window &) { inWorld = true; }, [](Window & window) { return displayPageOf(window) != nullptr; });

	// The friend's notice and the tell: the tab opens the list; the friend's action.
	KindNoticesSeen seen;
	road.run("ClientGameServerWindow", [&road, &seen](Window & window) {
		seen.peopleShown = true;
		road.tapControl(displayPageOf(window), "NotificationTab");
	}, [](Window & window) { return listsNotice(window, cs_friendsOnline) && listRowOf(window, &isRheasTell) >= 0 && displayOf(window).getBoolean(CrcString("gameNotification|showNotificationOpenTab")); });
	road.run("ClientGameServerWindow", [&road, &seen](Window & window) {
		seen.friendRow = listRowOf(window, [](std::string const & text) { return text == cs_friendsOnline; });
		road.tapControl(displayPageOf(window), "NotificationAction" + std::to_string(seen.friendRow));
	}, [](Window & window) { return displayOf(window).getBoolean(CrcString("gameNotification|showNotificationWindow")); });
	road.run("StatusWindow", [&seen](Window & window) { seen.statusPage = static_cast<StatusWindow &>(window).getPageName(); });
	road.tap("StatusWindow", "Close");

	// Back on the display: the list again, the tell's reply.
	road.run("ClientGameServerWindow", [&road](Window & window) { road.tapControl(displayPageOf(window), "NotificationTab"); },
		[](Window & window) { return displayOf(window).getBoolean(CrcString("gameNotification|showNotificationOpenTab")); });
	road.run("ClientGameServerWindow", [&road, &seen](Window & window) {
		seen.tellRow = listRowOf(window, &isRheasTell);
		road.tapControl(displayPageOf(window), "NotificationAction" + std::to_string(seen.tellRow));
	}, [](Window & window) { return displayOf(window).getBoolean(CrcString("gameNotification|showNotificationWindow")); });
	road.type("ClientGameServerWindow", cs_reply.c_str());

	// The progress notices and the plain one, in the banner and the list.
	road.run("ClientGameServerWindow", [&seen, &granted](Window & window) {
		for (std::string const & text : listedNotices(window))
			if (text != cs_friendsOnline && !isRheasTell(text))
				seen.progress.push_back(text);
		std::sort(seen.progress.begin(), seen.progress.end());
		seen.plainListed = listsNotice(window, cs_plainNotice);
		granted = true;
	}, [&seen](Window & window) {
		// The banner shows the newest while it lasts (notices of one second in no set order).
		if (displayOf(window).getBoolean(CrcString("gameNotification|displayMostRecent")) && showsOnDisplay(window, "NotificationBanner") && listsNotice(window, cs_plainNotice))
		{
			seen.bannerShown = true;
			seen.banner = displayOf(window).getString(CrcString("gameNotification|text_0"));
		}
		return seen.bannerShown && listsNotice(window, cs_guildInvitations) && listsNotice(window, cs_firstDeath) && listsNotice(window, cs_dailyReward);
	});
	// The display's menu; once the reward is granted, its daily-reward panel, then "Claim".
	road.run("ClientGameServerWindow", [&road](Window & window) { road.tapControl(displayPageOf(window), "Menu"); });
	road.run("StatusWindow", [&seen](Window & window) {
		StatusWindow & status = static_cast<StatusWindow &>(window);
		seen.cash = status.getInteger(CrcString("dailyReward|cash"));
		seen.claimShown = showsControl(window, "DailyRewardClaim");
	}, [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "menu" && static_cast<StatusWindow &>(window).getInteger(CrcString("dailyReward|cash")) != 0; });
	road.tap("StatusWindow", "DailyRewardClaim");
	road.waitFor("StatusWindow", afterFrames(8));

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	EXPECT_TRUE(seen.peopleShown);
	EXPECT_GE(seen.friendRow, 0);
	// "FOLN" opens the kit's status page through "ShowStatusWindowEvent".
	EXPECT_EQ(seen.statusPage, "menu");
	EXPECT_GE(seen.tellRow, 0);
	// The reply entry is prefilled with "/tell Rhea ".
	EXPECT_EQ(heard.chat, "/tell Rhea " + cs_reply);
	// One achievement notice for the id sent twice.
	// The road's player also has four unspent attribute points.
	ASSERT_EQ(seen.progress.size(), 6u) << ::testing::PrintToString(seen.progress);
	EXPECT_EQ(seen.progress[0], cs_guildInvitations);
	EXPECT_EQ(seen.progress[1], "4 attribute points to spend");
	EXPECT_EQ(seen.progress[2].rfind(cs_achievementPrefix, 0), 0u) << seen.progress[2];
	EXPECT_EQ(seen.progress[3], cs_plainNotice);
	EXPECT_EQ(seen.progress[4], cs_firstDeath);
	EXPECT_EQ(seen.progress[5], cs_dailyReward);
	// The banner shows the newest of the list, one of the last batch.
	EXPECT_TRUE(seen.bannerShown);
	EXPECT_NE(std::find(seen.progress.begin(), seen.progress.end(), seen.banner), seen.progress.end()) << seen.banner;
	EXPECT_TRUE(seen.plainListed);
	EXPECT_EQ(seen.cash, static_cast<int32>(cs_grantedCash));
	EXPECT_TRUE(seen.claimShown);
	EXPECT_EQ(login.countAfter("ClaimDailyRewardMessage"), 1u);
}
