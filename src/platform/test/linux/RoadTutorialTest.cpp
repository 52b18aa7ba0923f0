// The kit's tutorial on the real program: in the tutorial dungeon, whose display is the kit's
// heads-up page, the zone server puts the player at the first stage of "first_steps" with
// "SetCharacterOption"; the heads-up page that is shown completes it ("TutorialAdvanceToNextStage"
// with the category, the stage and 0); after the server moves the player on, a joystick drag
// completes the second (flag 1).
#include "RoadTestFixture.h"

#include "shared/core/GameSettings.h"
#include "shared/message/MessageReader.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/tutorial/TutorialMessages.h"
#include "shared/window/ClientGameServerWindow.h"

#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"

#include "shared/core/Crc.h"

#include "shared/object/Object.h"

#include <chrono>

using namespace RoadTestNamespace;

namespace RoadTutorialTestNamespace
{
	uint32_t crcOf(char const * const name)
	{
		return wireTypeId(name);
	}

	// What the zone server heard of the tutorial, in order.
	struct TutorialHeard
	{
		std::vector<std::array<uint32, 3>> advances;
	};

	void collect(WireFrame const & frame, TutorialHeard & heard)
	{
		if (frame.type != wireTypeId("TutorialAdvanceToNextStage"))
			return;
		MessageReader reader("road", frame.payload.data(), frame.payload.size());
		TutorialAdvanceToNextStageMessage const message(reader);
		heard.advances.push_back({message.getCategoryNameCrc(), message.getStageNameCrc(), message.getCompletionKind()});
	}
}

using namespace RoadTutorialTestNamespace;

TEST_F(RoadTest, theKitsTutorialAdvancesOnTheHeadsUpPageThenOnAJoystickDrag)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	uint32_t const category = crcOf(SharedGameKitFiles::cms_tutorialCategoryName);
	uint32_t const look = crcOf(SharedGameKitFiles::cms_tutorialPageStageName);
	uint32_t const move = crcOf(SharedGameKitFiles::cms_tutorialMoveStageName);
	TutorialHeard heard;
	ServerScript login(m_server, nullptr, m_zone, [&](TestZoneServer & zone) {
		// The tutorial dungeon, whose display is the kit's heads-up page; the player at the first stage.
		std::vector<ZoneFrame> const frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()), ZoneFrames::setCharacterOption(cs_playerId, category, look)};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		// The first advance, within a bounded wait; then the second stage.
		auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
		WireFrame frame;
		while (heard.advances.empty() && std::chrono::steady_clock::now() < until)
			if (zone.getPeer().receiveFrame(frame, 20))
				collect(frame, heard);
		return !heard.advances.empty() && zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::setCharacterOption(cs_playerId, category, move)}));
	});
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	// Once the player is at the second stage: a drag from the joystick's centre upwards.
	float x = 0.0f;
	float y = 0.0f;
	road.run("ClientGameServerWindow", [&](Window & window) {
		ClientGameServerWindow & view = static_cast<ClientGameServerWindow &>(window);
		Vector2d const centre = view.getStaticData()->getJoystickCenter();
		x = centre.x;
		y = centre.y - (view.getStaticData()->getJoystickDeadZoneRadius() + view.getStaticData()->getJoystickOuterRadius()) / 2.0f;
		m_input.touches(road.getFrame() + 1, ScriptedInput::H_began, {{1, centre.x, centre.y, InputSink::TP_began}});
		m_input.touches(road.getFrame() + 2, ScriptedInput::H_moved, {{1, x, y, InputSink::TP_moved}});
		m_input.touches(road.getFrame() + 4, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
	}, [&](Window & window) {
		std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer();
		return player && static_cast<uint32_t>(CharacterOptionTable::getValue(*player, category)) == move;
	});
	road.waitFor("ClientGameServerWindow", afterFrames(8));
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	for (WireFrame const & frame : login.zoneFramesAfterWhole)
		collect(frame, heard);
	EXPECT_EQ(heard.advances, (std::vector<std::array<uint32, 3>>{{category, look, 0}, {category, move, 1}}));
}
