// The road into the kit's newbie dungeon: the zone setup names "dungeon/tutorial.dng" and its
// spawn location, and the session builds the zone from the kit's dungeon template. There, the
// player's option reaches the zone, and the zone's progress completing the dungeon's mission
// starts the heads-up display's rewards.
#include "RoadTestFixture.h"

#include "shared/collision/Collision.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/appearance/ShadowBlobsAppearance.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderEffect.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"
#include "shared/math/PackedArgb.h"

#include "shared/window/HudWindow.h"

#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/MissionKitFiles.h"
#include "starterDataKit/ShaderKitFiles.h"

#include <cmath>
#include <deque>

using namespace RoadTestNamespace;

namespace RoadDungeonTestNamespace
{
	// The account has a character and enters the world, in the newbie dungeon at "start".
	bool enterTutorial(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true)};
		std::vector<ZoneFrame> player = playerFrames(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName));
		player[0] = ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false);
		frames.insert(frames.end(), player.begin(), player.end());
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// The same, the player's mission log holding the dungeon's mission under way (no iteration
	// done, waiting on its timer); when the client sends a character option, the zone answers
	// with the mission's first iteration completed and the mission idle.
	struct OptionHeard
	{
		uint32_t character = 0;
		uint32_t option = 0;
		uint32_t value = 0;
		bool whole = false;
	};

	bool enterTutorialOnAMission(TestZoneServer & zone, OptionHeard & heard)
	{
		uint32_t const mission = wireTypeId(MissionKitFiles::cms_sampleDungeonMissionName);
		if (!enterTutorialOnTheMission(zone, mission))
			return false;
		WireFrame frame;
		while (zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("SetCharacterOption"))
			{
				WireParser fields(frame.payload);
				heard.character = fields.u32();
				heard.option = fields.u32();
				heard.value = fields.u32();
				heard.whole = fields.ok() && fields.remaining() == 0;
				return zone.send(ZoneFrames::missionProgress(mission, 1, 0, 0, 0, 0));
			}
		return false;
	}

	struct PieceSeen
	{
		std::string objectTemplate;
		Vector position;
		Vector forward;
	};

	// What the world view held in its first frame with the player.
	struct DungeonSeen
	{
		std::string dungeonTemplate;
		std::vector<PieceSeen> pieces;
		std::vector<std::string> environmentAppearances;
		std::vector<Vector> environmentPositions;
		std::string zoneColorText;
		PackedArgb clearColor;
		float cameraYaw = -1.0f;
		bool playerInWorld = false;
		// The zone's collision: its polygons' corner counts, where a walk from the spawn
		// location straight out of the room stops, the paths to the props, the hidden
		// minimap segments, and the template's validation warnings.
		std::vector<size_t> collisionCorners;
		bool walkOutFree = true;
		Vector2d walkOutStop;
		std::vector<size_t> pathsToProps;
		size_t minimapSegments = 0;
		std::vector<std::string> validationWarnings;
		// The blob shadows: the template's shader, the carrier's effect and its quads.
		std::string shadowBlobShader;
		std::string shadowBlobEffect;
		size_t shadowBlobQuads = 0;
	};

	class RoadDungeonTest : public RoadTest
	{
	};
}

using namespace RoadDungeonTestNamespace;

TEST_F(RoadDungeonTest, intoTheNewbieDungeonTheZoneIsBuiltFromTheKitsTemplateWithThePlayerStandingInIt)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterTutorial);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	DungeonSeen seen;
	road.run("ClientGameServerWindow", [this, &seen](Window & window) {
		std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
		if (session->getDungeonTemplate())
			seen.dungeonTemplate = session->getDungeonTemplate()->getName().getStdString();
		World const & objects = *session->getWorld();
		for (int index = 0; index < objects.getNumberOfObjects(1); ++index)
		{
			std::shared_ptr<Object const> const piece = objects.getObject(index, 1);
			seen.pieces.push_back({piece->getObjectTemplateName().getStdString(), piece->getPosition_w(), piece->getObjectFrameK_w()});
		}
		for (int index = 0; index < objects.getNumberOfObjects(0); ++index)
		{
			std::shared_ptr<Object const> const environment = objects.getObject(index, 0);
			seen.environmentAppearances.push_back(environment->getAppearance() ? environment->getAppearance()->getAppearanceTemplateName().getStdString() : std::string());
			seen.environmentPositions.push_back(environment->getPosition_w());
		}
		seen.zoneColorText = session->getZoneColorText();
		seen.clearColor = session->getClearColor();
		seen.cameraYaw = session->getCameraYaw();
		seen.playerInWorld = session->getPlayer() && session->getPlayer()->isInWorld();
		if (std::shared_ptr<Collision> const & collision = session->getCollision())
		{
			for (Collision::Polygon const & polygon : collision->getPolygons())
				seen.collisionCorners.push_back(polygon.size());
			seen.walkOutFree = collision->resolvePosition(Vector2d(0.0f, 0.0f), Vector2d(0.0f, -30.0f), seen.walkOutStop, 0.4f);
			for (DungeonKitFiles::Placement const & placement : DungeonKitFiles::cms_tutorialPieces)
			{
				std::deque<Vector2d> path;
				seen.pathsToProps.push_back(collision->findPath(Vector2d(0.0f, 0.0f), Vector2d(placement.x, placement.y), path, 0.4f) ? path.size() : 0u);
			}
		}
		seen.minimapSegments = session->getHiddenMinimapSegments().size() + session->getRevealedMinimapSegments().size();
		if (session->getDungeonTemplate())
			seen.shadowBlobShader = session->getDungeonTemplate()->getShadowBlobShader().getStdString();
		if (std::shared_ptr<Object> const & carrier = session->getShadowBlobObject())
			if (auto const * const blobs = dynamic_cast<ShadowBlobsAppearance const *>(carrier->getAppearance().get()))
			{
				seen.shadowBlobEffect = blobs->getPrimitive().getShader()->getEffect().getName().getStdString();
				seen.shadowBlobQuads = blobs->getPrimitive().getVertices().size() / 4;
			}
		if (session->getDungeonTemplate())
		{
			size_t const before = m_errors.warnings().size();
			session->getDungeonTemplate()->validate();
			std::vector<std::string> const after = m_errors.warnings();
			seen.validationWarnings.assign(after.begin() + static_cast<std::ptrdiff_t>(before), after.end());
		}
	});

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());

	EXPECT_TRUE(world.playerInWorld);
	EXPECT_TRUE(seen.playerInWorld);
	EXPECT_EQ(seen.dungeonTemplate, DungeonKitFiles::cms_tutorialDungeonName);
	// The two props at their places, the second a quarter turn from the first.
	ASSERT_EQ(seen.pieces.size(), static_cast<size_t>(DungeonKitFiles::cms_numberOfTutorialPieces));
	for (int index = 0; index < DungeonKitFiles::cms_numberOfTutorialPieces; ++index)
	{
		DungeonKitFiles::Placement const & placement = DungeonKitFiles::cms_tutorialPieces[index];
		EXPECT_EQ(seen.pieces[index].objectTemplate, SampleKitFiles::cms_propObjectTemplateName);
		EXPECT_EQ(seen.pieces[index].position, Vector(placement.x, 0.0f, placement.y));
	}
	EXPECT_NEAR(seen.pieces[0].forward.dot(seen.pieces[1].forward), 0.0f, 1e-5f);
	ASSERT_EQ(seen.environmentAppearances.size(), 1u);
	// The kit's default appearance redirects to its mesh.
	EXPECT_EQ(seen.environmentAppearances[0], ShaderKitFiles::cms_defaultMeshName);
	EXPECT_EQ(seen.environmentPositions[0], Vector(DungeonKitFiles::cms_tutorialEnvironmentPosition[0], DungeonKitFiles::cms_tutorialEnvironmentPosition[1], DungeonKitFiles::cms_tutorialEnvironmentPosition[2]));
	EXPECT_EQ(seen.zoneColorText, PackedArgb(DungeonKitFiles::cms_tutorialMapColor).getColorCode());
	EXPECT_EQ(seen.clearColor, PackedArgb(DungeonKitFiles::cms_tutorialClearColor));
	EXPECT_NEAR(seen.cameraYaw, DungeonKitFiles::cms_tutorialSpawnCameraYawDegrees * 0.017453292f, 1e-5f);

	// One room of four walls around it all: the walk out stops short of the near wall by the
	// walker's radius, each prop is one straight step away, the minimap holds the four walls,
	// and the template finds nothing wrong with itself.
	EXPECT_EQ(seen.collisionCorners, std::vector<size_t>{4u});
	EXPECT_FALSE(seen.walkOutFree);
	EXPECT_NEAR(seen.walkOutStop.x, 0.0f, 1e-4f);
	EXPECT_NEAR(seen.walkOutStop.y, DungeonKitFiles::cms_roomMinimum[1] + 0.41f, 1e-4f);
	EXPECT_EQ(seen.pathsToProps, std::vector<size_t>(DungeonKitFiles::cms_numberOfTutorialPieces, 1u));
	EXPECT_EQ(seen.minimapSegments, 4u);
	EXPECT_EQ(seen.validationWarnings, std::vector<std::string>());
	// The kit's dungeons name its blob shader, which darkens the ground under the player, the
	// prop beside it and the two pieces.
	EXPECT_EQ(seen.shadowBlobShader, ShaderKitFiles::cms_shadowBlobShaderName);
	EXPECT_EQ(seen.shadowBlobEffect, "effect/e_3d_multiply.eft");
	EXPECT_EQ(seen.shadowBlobQuads, 4u);
}

TEST_F(RoadDungeonTest, inTheDungeonAnOptionReachesTheZoneAndItsMissionsCompletedIterationStartsTheRewards)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	OptionHeard heard;
	ServerScript login(m_server, &m_patch, m_zone, [&heard](TestZoneServer & zone) { return enterTutorialOnAMission(zone, heard); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	bool rewardingBefore = true;
	// The player turns gifts away: the client's own change of an option goes to the zone.
	road.run("ClientGameServerWindow", [&rewardingBefore](Window & window) {
		ClientGameServerWindow & view = static_cast<ClientGameServerWindow &>(window);
		rewardingBefore = view.getHudWindow().isRewardRunning();
		if (std::shared_ptr<Object> const & player = view.getSession()->getPlayer())
			SetCharacterOptionEvent::fire(*player, wireTypeId("reject_gifts"), 1, false, true);
	}, [](Window & window) { return static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer() != nullptr; });
	// The zone's answer completes the mission's iteration: the mission log fires it, and the
	// heads-up display flies the gold and experience of the mission's reward.
	road.waitFor("ClientGameServerWindow", [](Window & window) { return static_cast<ClientGameServerWindow &>(window).getHudWindow().isRewardRunning(); });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);
	EXPECT_FALSE(rewardingBefore);
	EXPECT_TRUE(heard.whole);
	EXPECT_EQ(heard.character, cs_playerId);
	EXPECT_EQ(heard.option, wireTypeId("reject_gifts"));
	EXPECT_EQ(heard.value, 1u);
	// The player's baselines were read in step, block by block.
	for (std::string const & warning : m_errors.warnings())
		EXPECT_TRUE(warning.find("baselines") == std::string::npos && warning.find("read past end") == std::string::npos) << warning;
}
