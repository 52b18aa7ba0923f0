// The road through the kit's tutorial: in the newbie dungeon the zone server holds the map
// step's zone flag on the player at the zone setup, adds it again and adds the swipe step's
// flag. Swipes on the world view of +1.0 and -0.6 radians pass the step's 90 degrees: the
// client tells the server once, with the step's name; the server removes the flag, and the
// same swipes tell nothing more. The map step, opened without an add, is told once for its
// tutorial game event by its exact name. With a table of two entries on one flag, both steps
// open on one add and close on one removal.
#include "RoadTestFixture.h"

#include "shared/game/SessionEvents.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"

#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/TutorialKitFiles.h"
#include "testSupport/DataFileBuilder.h"

#include <tuple>

using namespace RoadTestNamespace;

namespace RoadTutorialMonitorsTestNamespace
{
	uint32_t const cs_swipeFlag = wireTypeId(TutorialKitFiles::cms_swipeZoneFlag);
	uint32_t const cs_mapFlag = wireTypeId(TutorialKitFiles::cms_mapZoneFlag);

	// The entries' CRCs of the "TutorialEventOccurred" the zone heard while its flags stood.
	struct MonitorsHeard
	{
		std::vector<uint32_t> steps;
	};

	// The player enters the newbie dungeon holding the flags given; the zone adds the flags
	// given, waits for the number of steps told, then removes the swipe step's flag.
	bool teach(TestZoneServer & zone, MonitorsHeard & heard, std::vector<uint32_t> const & held, std::vector<uint32_t> const & added, size_t const told)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), held, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines())};
		for (uint32_t const flag : added)
			frames.push_back(ZoneFrames::zoneFlag("AddZoneFlag", flag));
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		WireFrame frame;
		while (heard.steps.size() < told && zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("TutorialEventOccurred"))
			{
				WireParser fields(frame.payload);
				heard.steps.push_back(fields.u32());
				if (!fields.ok())
					return false;
			}
		return heard.steps.size() == told && zone.send(ZoneFrames::zoneFlag("RemoveZoneFlag", cs_swipeFlag));
	}

	// The entries' CRCs of the "TutorialEventOccurred" the zone heard after its road.
	std::vector<uint32_t> toldAfter(ServerScript const & login)
	{
		std::vector<uint32_t> told;
		for (WireFrame const & frame : login.zoneFramesAfterWhole)
			if (frame.type == wireTypeId("TutorialEventOccurred"))
			{
				WireParser fields(frame.payload);
				told.push_back(fields.u32());
			}
		return told;
	}

	class RoadTutorialMonitorsTest : public RoadTest
	{
	protected:
		static std::shared_ptr<DynamicData> const & sessionOf(Window & window)
		{
			return static_cast<ClientGameServerWindow &>(window).getSession();
		}

		static void swipe(Window & window)
		{
			LocalEventContext & context = *sessionOf(window)->getSessionContext();
			CameraRotatedBySwipeEvent::get().fire(context, 1.0f);
			CameraRotatedBySwipeEvent::get().fire(context, -0.6f);
		}

		static void swipeAndZoom(Window & window)
		{
			swipe(window);
			CameraZoomedEvent::get().fire(*sessionOf(window)->getSessionContext(), 6.0f);
		}

		// Once the swipe step's flag is removed, the same again, then a few frames for anything
		// that would still be sent.
		void actAgainWithoutTheFlag(RoadDriver & road, void (*act)(Window &))
		{
			road.run("ClientGameServerWindow", act, [this](Window & window) {
				m_clock.advanceSeconds(0.1);
				return !sessionOf(window)->hasZoneFlag(cs_swipeFlag);
			});
			road.run("ClientGameServerWindow", [](Window &) {}, [frames = 0](Window &) mutable { return ++frames == 3; });
		}

		MonitorsHeard m_heard;
	};
}

using namespace RoadTutorialMonitorsTestNamespace;

TEST_F(RoadTutorialMonitorsTest, inTheNewbieDungeonTheKitsStepsAreToldOnceEachWhileTheirFlagsStand)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, [this](TestZoneServer & zone) { return teach(zone, m_heard, {cs_mapFlag}, {cs_mapFlag, cs_swipeFlag}, 1); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	bool managed = false;
	// Both flags there: the swipes, then the map's event in another case and by its name.
	road.run("ClientGameServerWindow", [&managed](Window & window) {
		managed = sessionOf(window)->getTutorialManager() != nullptr;
		swipe(window);
		LocalEventContext & context = *sessionOf(window)->getSessionContext();
		TutorialGameEvent::fire(context, CrcString("Opened_Map"));
		TutorialGameEvent::fire(context, CrcString(TutorialKitFiles::cms_mapGameEvent));
	}, [](Window & window) { return sessionOf(window)->hasZoneFlag(cs_swipeFlag) && sessionOf(window)->hasZoneFlag(cs_mapFlag); });
	actAgainWithoutTheFlag(road, &RoadTutorialMonitorsTest::swipe);
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());

	EXPECT_TRUE(managed);
	EXPECT_EQ(m_heard.steps, std::vector<uint32_t>{wireTypeId(TutorialKitFiles::cms_swipeEntryName)});
	// After the swipe step: the map step once, and nothing else of the tutorial.
	EXPECT_EQ(toldAfter(login), std::vector<uint32_t>{wireTypeId(TutorialKitFiles::cms_mapEntryName)});
}

// A table of two entries on the swipe step's flag, a swipe and a zoom: one add opens both,
// each is told once, and one removal closes both.
TEST_F(RoadTutorialMonitorsTest, twoEntriesOnOneFlagOpenAndCloseTogether)
{
	DataFileBuilder table;
	table.form("TUTT").form("0001").form("TUTE");
	for (auto const & [name, tag, valueName, value] : {std::tuple<char const *, char const *, char const *, float>{"step_swipe", "CRBS", "Required Rotation (Degrees)", 90.0f}, {"step_zoom", "CMZM", "Required Zoom", 5.0f}})
		table.form("TUTE").form("0000").chunk("DATA").str(name).str(TutorialKitFiles::cms_swipeZoneFlag).end().form("TEMT").form(tag).chunk("0000").f32(value, valueName).end().end().end().end().end();
	table.end().form("UICT").end().end().end();
	m_kit.writeFile(SharedGameKitFiles::cms_tutorialTableName, table.toIff());
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, [this](TestZoneServer & zone) { return teach(zone, m_heard, {}, {cs_swipeFlag}, 2); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", &RoadTutorialMonitorsTest::swipeAndZoom, [](Window & window) { return sessionOf(window)->hasZoneFlag(cs_swipeFlag); });
	actAgainWithoutTheFlag(road, &RoadTutorialMonitorsTest::swipeAndZoom);
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());

	EXPECT_EQ(m_heard.steps, (std::vector<uint32_t>{wireTypeId("step_swipe"), wireTypeId("step_zoom")}));
	EXPECT_TRUE(toldAfter(login).empty());
}
