// The road on to the friends page: the zone lists two friends, one of them online; the heads-up
// display's menu button opens the status screen's menu, whose friends button shows them, the
// online friend first; a tap on the first row's "Invite" invites that friend.
#include "RoadTestFixture.h"

#include "shared/window/HudWindow.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "starterDataKit/DungeonKitFiles.h"

using namespace RoadTestNamespace;

namespace RoadFriendsTestNamespace
{
	// "Zephyr" is online; "Ash" is not, and sorts after.
	std::string const cs_zephyrId = ZoneFrames::makeId(0x50);
	std::string const cs_ashId = ZoneFrames::makeId(0x60);

	// The player enters the newbie dungeon, whose heads-up page is the kit's; then the zone
	// lists the friends and tells that one is online.
	bool enterWithFriends(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::friendListBegin(),
			ZoneFrames::friendList({ZoneFrames::FriendEntry{cs_ashId, "Ash", 0, 4, false}, ZoneFrames::FriendEntry{cs_zephyrId, "Zephyr", 0, 6, false}}),
			ZoneFrames::friendListEnd(),
			ZoneFrames::friendStatus(Crc::calculate("Zephyr"), true, 0, 0, std::string(16, '\0'), false, 0, true)};
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// What the friends page showed.
	struct FriendsSeen
	{
		std::string pageName;
		int32 count = -1;
		std::vector<std::string> names;
		std::vector<bool> online;
		bool inviteShown = false;
		bool secondInviteShown = true;
	};

	std::shared_ptr<UiPage> const & hudPageOf(Window & window)
	{
		return static_cast<ClientGameServerWindow &>(window).getSession()->getZoneUiPage();
	}

	// A touch at the middle of the control's place, over the next two frames.
	void tapMiddleOf(ScriptedInput & input, uint32 const frame, IntRectangle const & place)
	{
		float const x = static_cast<float>(place.getX0() + place.getX1()) / 2.0f;
		float const y = static_cast<float>(place.getY0() + place.getY1()) / 2.0f;
		input.touches(frame + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
		input.touches(frame + 2, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
	}
}

using namespace RoadFriendsTestNamespace;

TEST_F(RoadTest, theFriendsPageFromTheMenuListsTheZonesFriendsOnlineFirstAndItsInviteReachesTheZone)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterWithFriends);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);

	// Once both friends are listed and one is online: the display's menu button.
	road.run("ClientGameServerWindow", [this, &road](Window & window) {
		if (std::shared_ptr<UiControl> const menu = hudPageOf(window)->findControl(CrcString("Menu")))
			tapMiddleOf(m_input, road.getFrame(), menu->getPageRectangle());
	}, [](Window & window) {
		HudWindow & hud = static_cast<ClientGameServerWindow &>(window).getHudWindow();
		return hudPageOf(window) && hud.getInteger(CrcString("friend|friendCount")) == 2 && hud.getBoolean(CrcString("friend|friendsOnline"));
	});
	road.tap("StatusWindow", "Page_friends", [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "menu"; });
	FriendsSeen seen;
	road.run("StatusWindow", [&seen](Window & window) {
		StatusWindow & status = static_cast<StatusWindow &>(window);
		seen.pageName = status.getPageName();
		seen.count = status.getInteger(CrcString("friend|friendCount"));
		for (int32 row = 0; row < seen.count; ++row)
		{
			seen.names.push_back(status.getString(CrcString("friend|friendName_" + std::to_string(row))));
			seen.online.push_back(status.getBoolean(CrcString("friend|friendOnline_" + std::to_string(row))));
		}
		seen.inviteShown = showsControl(window, "Invite_0");
		seen.secondInviteShown = showsControl(window, "Invite_1");
	}, [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "friends"; });
	road.tap("StatusWindow", "Invite_0");
	// A few frames for the invitation to go out.
	road.waitFor("StatusWindow", [frames = 0](Window &) mutable { return ++frames == 3; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	EXPECT_EQ(seen.pageName, "friends");
	EXPECT_EQ(seen.count, 2);
	EXPECT_EQ(seen.names, (std::vector<std::string>{"Zephyr", "Ash"}));
	EXPECT_EQ(seen.online, (std::vector<bool>{true, false}));
	EXPECT_TRUE(seen.inviteShown);
	EXPECT_FALSE(seen.secondInviteShown) << "an offline friend cannot be invited";

	EXPECT_EQ(login.payloadsOf("InviteFriend"), std::vector<std::string>{cs_zephyrId});
}
