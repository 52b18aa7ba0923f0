// The road on to targeting, drawn with GL: in a player-against-player dungeon the player taps
// an opponent of another team, the zone confirms the target, and the world view draws the
// target line from the player to the opponent.
#include "RoadTestFixture.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/ability/GetAbilityTargetQuery.h"
#include "shared/graphics/Camera.h"

#include "clientTestSupport/FrustumProjection.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/ClientPropertyKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/ShaderKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DungeonTableFiles.h"

#include <optional>

using namespace RoadTestNamespace;

namespace RoadTargetingTestNamespace
{
	int const cms_width = 240;
	int const cms_height = 160;

	// A dungeon of the kit's default template that the test's dungeon table makes a
	// player-against-player one.
	char const * const cms_arenaName = "dungeon/road_arena.dng";
	// Both players' template: the sample character with a team, abilities and a target box.
	char const * const cms_duelistTemplate = "object/road_duelist.obt";
	uint32_t const cs_opponentId = 43;
	float const cms_opponentPosition[3] = {-3.0f, 0.0f, 5.0f};

	// The baselines in the template's order: player, motion, team, ability (no target, no
	// auto-attack, no ability), statistics.
	std::string duelistBaselines(char const * const name, char const * const team)
	{
		PlayerBaselines player;
		player.name = name;
		player.level = 3;
		return player.bytes() + WireBuilder().f32(1.0f).f32(1.0f).str(team).u32(0).u8(0).u16(0).bytes() + StatisticBaselines().bytes();
	}

	// The first target other than none that the zone heard and sent back.
	struct TargetHeard
	{
		bool heard = false;
		uint32_t objectId = 0;
		uint32_t targetId = 0;
	};

	// The player of team "red" enters the arena, another player of the given team beside;
	// the zone then confirms every target the player sets (entering the world clears it)
	// until one is an object.
	bool enterArena(TestZoneServer & zone, char const * const otherTeam, TargetHeard & heard)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cms_duelistTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(cms_arenaName), cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cms_duelistTemplate), 0.0f, 0.0f, 0.0f, 3, duelistBaselines("Wayfarer", "red")),
			ZoneFrames::createObject(cs_opponentId, wireTypeId(cms_duelistTemplate), cms_opponentPosition[0], cms_opponentPosition[1], cms_opponentPosition[2], 3, duelistBaselines("Rival", otherTeam))};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		WireFrame frame;
		while (zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("SetAbilityTarget"))
			{
				WireParser fields(frame.payload);
				uint32_t const objectId = fields.u32();
				uint32_t const targetId = fields.u32();
				if (!fields.ok() || !zone.send(ZoneFrames::objectValue("SetAbilityTarget", objectId, targetId)))
					return false;
				if (targetId == 0)
					continue;
				heard = TargetHeard{true, objectId, targetId};
				return true;
			}
		return false;
	}

	// A frame of the world, read back at the start of the frame after it.
	struct FrameSeen
	{
		std::optional<Picture> picture;
		std::optional<FrustumProjection> view;
		uint32 target = 0;
	};

	class RoadTargetingTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			m_renderer = "opengl_ff";
			m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)};
			m_kit.writeFile(cms_arenaName, DungeonKitFiles::makeDefaultDungeon());
			m_kit.writeFile(DungeonTableFiles::cms_dungeonTableName, DungeonTableFiles::makeDungeonTable("0021", {DungeonTableFiles::row(DungeonKitFiles::cms_tutorialDungeonName, 2, "tutorial"), DungeonTableFiles::row(cms_arenaName, 1, "tutorial")}).toIff());
			m_kit.writeFile(cms_duelistTemplate, makeCharacterTemplate(SampleKitFiles::cms_playerPropertyTemplateName, true, ClientPropertyKitFiles::cms_defaultTargetTemplateName));
			m_kit.writeFile(ClientGameKitFiles::cms_gameSettingsName, ClientGameKitFiles::makeGameSettings(ShaderKitFiles::cms_tintedColorShaderName));
		}

		static void see(Window & window, FrameSeen & seen)
		{
			if (OpenGl_FF::getInstance() != nullptr)
				seen.picture = readBackPicture(cms_width, cms_height);
			std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
			if (auto const * const camera = dynamic_cast<Camera const *>(session->getCamera().get()))
				seen.view = FrustumProjection::of(*camera->getFrustum());
			if (std::shared_ptr<Object> const & player = session->getPlayer())
				seen.target = GetAbilityTargetQuery::ask(*player, 0);
		}

		// Into the arena beside a player of the team; the frame before the tap; with the tap,
		// the tap at the other player; the frame once the zone's confirmation has set the
		// target when one is expected, else a few frames on.
		void runTheArena(bool const tap, char const * const otherTeam = "blue")
		{
			bool const targeted = tap && std::string(otherTeam) != "red";
			TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
			ServerScript login(m_server, &m_patch, m_zone, [this, otherTeam](TestZoneServer & zone) { return enterArena(zone, otherTeam, m_heard); });
			RoadDriver road(m_input, m_errors);
			std::vector<std::pair<std::string, int32>> clusters;
			WorldSeen world;
			signInToTheWorld(road, clusters, world);
			road.run("ClientGameServerWindow", [](Window &) {}, [](Window & window) {
				return static_cast<ClientGameServerWindow &>(window).getSession()->getObjectsById().count(cs_opponentId) != 0;
			});
			road.run("ClientGameServerWindow", [this, &road, tap](Window & window) {
				see(window, m_before);
				std::optional<PixelRect> const pixel = m_before.view ? m_before.view->projectToPixel(Vector(cms_opponentPosition[0], 0.5f, cms_opponentPosition[2])) : std::nullopt;
				if (!tap || !pixel)
					return;
				float const x = static_cast<float>(pixel->x) + 0.5f;
				float const y = static_cast<float>(pixel->y) + 0.5f;
				m_input.touches(road.getFrame() + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
				m_input.touches(road.getFrame() + 2, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
			});
			road.run("ClientGameServerWindow", [this](Window & window) { see(window, m_after); }, [targeted, frames = 0](Window & window) mutable {
				std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer();
				return targeted ? player && GetAbilityTargetQuery::ask(*player, 0) == cs_opponentId && ++frames == 2 : ++frames == 8;
			});
			EXPECT_EQ(runRoad(road, web.getPort()), 0);
			login.thread.join();
			web.finish();
			ASSERT_TRUE(road.isFinished());
		}

		// The white pixels of the line (a little above the ground) within a few pixels of the
		// point at the fraction of the way from the player to the opponent; the whole picture's
		// without a fraction.
		static int countLinePixels(FrameSeen const & seen, std::optional<float> const fraction = std::nullopt)
		{
			if (!seen.picture || !seen.view)
				return -1;
			PixelRect area{0, 0, cms_width, cms_height};
			if (fraction)
			{
				std::optional<PixelRect> const point = seen.view->projectToPixel(Vector(cms_opponentPosition[0] * *fraction, 0.05f, cms_opponentPosition[2] * *fraction));
				if (!point)
					return -1;
				area = PixelRect{point->x - 2, point->y - 2, 5, 5};
			}
			// The joystick's white knob is no line.
			PixelRect const knob = kitJoystickKnobArea(cms_height);
			auto const onKnob = [&knob](int const x, int const y) { return x >= knob.x && x < knob.x + knob.width && y >= knob.y && y < knob.y + knob.height; };
			int count = 0;
			for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, seen.picture->getHeight()); ++y)
				for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, seen.picture->getWidth()); ++x)
					count += !onKnob(x, y) && isWithinOneStep(seen.picture->at(x, y), Rgb{255, 255, 255}) ? 1 : 0;
			return count;
		}

		TargetHeard m_heard;
		FrameSeen m_before;
		FrameSeen m_after;
	};
}

using namespace RoadTargetingTestNamespace;

TEST_F(RoadTargetingTest, aTapOnAnOpponentOfAnotherTeamTargetsItAndTheWorldViewDrawsTheTargetLineToIt)
{
	runTheArena(true);
	ASSERT_FALSE(HasFatalFailure());
	EXPECT_TRUE(m_heard.heard);
	EXPECT_EQ(m_heard.objectId, cs_playerId);
	EXPECT_EQ(m_heard.targetId, cs_opponentId);
	EXPECT_EQ(m_before.target, 0u);
	EXPECT_EQ(m_after.target, cs_opponentId);
	// Nothing white before; then the line along the way, seen past the player's body.
	EXPECT_EQ(countLinePixels(m_before), 0);
	for (float const fraction : {0.3f, 0.5f, 0.7f})
		EXPECT_GT(countLinePixels(m_after, fraction), 0) << fraction;
}

TEST_F(RoadTargetingTest, withoutATapNothingIsTargetedAndNoLineIsDrawn)
{
	runTheArena(false);
	ASSERT_FALSE(HasFatalFailure());
	EXPECT_FALSE(m_heard.heard);
	EXPECT_EQ(m_after.target, 0u);
	EXPECT_EQ(countLinePixels(m_after), 0);
}

TEST_F(RoadTargetingTest, aTapOnAPlayerOfTheSameTeamTargetsNothingAndNoLineIsDrawn)
{
	runTheArena(true, "red");
	ASSERT_FALSE(HasFatalFailure());
	EXPECT_FALSE(m_heard.heard);
	EXPECT_EQ(m_after.target, 0u);
	EXPECT_EQ(countLinePixels(m_after), 0);
}
