// The road to the mission-complete page: the player is in the kit's newbie dungeon on the kit's
// default mission, the first of the campaign "tutorial"'s one rank; the zone's progress
// completes its one iteration. The heads-up display flies the rewards, then shows the
// "mission_completion" pop-up with the mission's cash and experience and "100%". The rank has
// nothing after the mission, so the page's continue asks nothing of the zone.
#include "RoadTestFixture.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "shared/window/HudWindow.h"
#include "shared/window/PopUpWindow.h"

#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/MissionKitFiles.h"

#include <algorithm>

using namespace RoadTestNamespace;

namespace RoadMissionCompletionTestNamespace
{
	// What the zone heard: every frame type between the client's two character options.
	struct CompletionHeard
	{
		bool progressSent = false;
		bool secondOptionHeard = false;
		std::vector<uint32_t> typesBetween;
	};

	// The player enters the newbie dungeon on the default mission, waiting on its timer with no
	// iteration done. The client's first character option is the cue for the progress that
	// completes the iteration; the frames up to its second one are kept.
	bool enterOnTheDefaultMission(TestZoneServer & zone, CompletionHeard & heard)
	{
		uint32_t const mission = wireTypeId(MissionKitFiles::cms_defaultMissionName);
		if (!enterTutorialOnTheMission(zone, mission))
			return false;
		WireFrame frame;
		while (zone.getPeer().receiveFrame(frame))
		{
			if (frame.type == wireTypeId("SetCharacterOption"))
			{
				if (heard.progressSent)
				{
					heard.secondOptionHeard = true;
					return true;
				}
				heard.progressSent = zone.send(ZoneFrames::missionProgress(mission, 1, 0, 0, 0, 0));
				if (!heard.progressSent)
					return false;
			}
			else if (heard.progressSent)
				heard.typesBetween.push_back(frame.type);
		}
		return false;
	}

	// The completion page as the pop-up showed it.
	struct CompletionPageSeen
	{
		bool rewardRunning = true;
		bool cashShown = false;
		bool experienceShown = false;
		bool progressShown = false;
		bool continueShown = true;
		int32 cash = -1;
		int32 experience = -1;
		std::string progress;
	};

	bool shows(PopUpWindow & popUp, char const * const control)
	{
		std::shared_ptr<UiControl> const found = popUp.getPage() ? popUp.getPage()->findControl(CrcString(control)) : nullptr;
		return found && found->isVisible(popUp, std::string());
	}

	class RoadMissionCompletionTest : public RoadTest
	{
	protected:
		static HudWindow & hudOfWindow(Window & window)
		{
			return static_cast<ClientGameServerWindow &>(window).getHudWindow();
		}

		static void fireOption(Window & window, uint32 const value)
		{
			if (std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer())
				SetCharacterOptionEvent::fire(*player, wireTypeId("reject_gifts"), value, false, true);
		}
	};
}

using namespace RoadMissionCompletionTestNamespace;

TEST_F(RoadMissionCompletionTest, theZonesProgressCompletingTheDefaultMissionShowsItsCompletionPageAfterTheRewardsAndItsContinueSendsNothing)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	CompletionHeard heard;
	ServerScript login(m_server, &m_patch, m_zone, [&heard](TestZoneServer & zone) { return enterOnTheDefaultMission(zone, heard); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);

	// The cue for the zone's progress, once the player is there.
	road.run("ClientGameServerWindow", [](Window & window) { fireOption(window, 1); },
		[](Window & window) { return static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer() != nullptr; });
	// The rewards fly; no pop-up yet.
	bool popUpDuringRewards = true;
	road.run("ClientGameServerWindow", [&popUpDuringRewards](Window & window) { popUpDuringRewards = hudOfWindow(window).getPopUpWindow().getPage() != nullptr; },
		[](Window & window) { return hudOfWindow(window).isRewardRunning(); });
	// Time passes until the page is up.
	CompletionPageSeen seen;
	road.run("ClientGameServerWindow", [&seen](Window & window) {
		HudWindow & hud = hudOfWindow(window);
		PopUpWindow & popUp = hud.getPopUpWindow();
		seen.rewardRunning = hud.isRewardRunning();
		seen.cashShown = shows(popUp, "Cash");
		seen.experienceShown = shows(popUp, "Experience");
		seen.progressShown = shows(popUp, "Progress");
		seen.continueShown = shows(popUp, "Continue");
		seen.cash = popUp.getInteger(CrcString("missionComplete|cashReward"));
		seen.experience = popUp.getInteger(CrcString("missionComplete|experienceReward"));
		seen.progress = popUp.getString(CrcString("missionComplete|progressPercentage"));
		// The continue command, as its button gives it.
		popUp.processUiEvent(CrcString("missionComplete|QuickJoinFollowupMission"), 1.0f);
	}, [this](Window & window) {
		m_clock.advanceSeconds(0.1);
		return hudOfWindow(window).getPopUpWindow().getPage() != nullptr;
	});
	// A frame later, the cue that closes what the zone listens for.
	road.run("ClientGameServerWindow", [](Window & window) { fireOption(window, 0); });
	// Some frames for it to leave.
	int framesLeft = 10;
	road.waitFor("ClientGameServerWindow", [&framesLeft](Window &) { return --framesLeft <= 0; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);
	EXPECT_TRUE(heard.progressSent);
	EXPECT_TRUE(heard.secondOptionHeard);

	EXPECT_FALSE(popUpDuringRewards);
	EXPECT_FALSE(seen.rewardRunning);
	EXPECT_TRUE(seen.cashShown);
	EXPECT_TRUE(seen.experienceShown);
	EXPECT_TRUE(seen.progressShown);
	EXPECT_EQ(seen.cash, MissionKitFiles::cms_defaultMissionCash);
	EXPECT_EQ(seen.experience, MissionKitFiles::cms_defaultMissionExperience);
	EXPECT_EQ(seen.progress, "100%");
	// No follow-up: the button is hidden and its command asks the zone for nothing.
	EXPECT_FALSE(seen.continueShown);
	for (char const * const request : {"ActivateMission", "CompleteMissionIteration", "BuyOffMissionIteration", "BuyOffMissionTimer"})
		EXPECT_EQ(std::count(heard.typesBetween.begin(), heard.typesBetween.end(), wireTypeId(request)), 0) << request;
}
