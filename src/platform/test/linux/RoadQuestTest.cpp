// The road on to quests, drawn with GL: in a dungeon whose template (written by hand) says
// where the default quest is offered, the zone server creates the kit's quest giver beside the
// player and sends "QuestAvailability" naming the quest. The giver's available marker then
// stands over it, the minimap marks it as offering a quest, and the guide arrow lies at the
// player's feet pointing towards the quest's offer place.
#include "RoadTestFixture.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/graphics/Camera.h"
#include "shared/quest/ClientQuestProviderProperty.h"
#include "shared/window/ClientGameServerWindowDrawCommands.h"

#include "clientTestSupport/FrustumProjection.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/QuestKitFiles.h"
#include "testSupport/DungeonTemplateFiles.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace RoadTestNamespace;

namespace RoadQuestTestNamespace
{
	int const cms_width = 480;
	int const cms_height = 320;

	char const * const cms_dungeonName = "dungeon/road_quest.dng";
	uint32_t const cs_giverId = 44;
	// The giver stands ahead of the player, to the left; the quest is offered to the right.
	float const cms_giverPosition[3] = {-3.0f, 0.0f, 4.0f};
	float const cms_offerPosition[3] = {6.0f, 0.0f, 0.0f};


	// The dungeon's template: the default quest offered at its place, no walls.
	std::string makeQuestDungeon()
	{
		DungeonTemplateFiles::DungeonFile dungeon;
		dungeon.questOffers = std::vector<DungeonTemplateFiles::QuestPosition>{{QuestKitFiles::cms_defaultQuestName, {cms_offerPosition[0], cms_offerPosition[1], cms_offerPosition[2]}}};
		return DungeonTemplateFiles::makeDungeon(dungeon).toIff();
	}

	// The account's character enters the dungeon; the giver (no baselines) stands beside it,
	// and the player may take the default quest.
	bool enterWithAGiver(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(cms_dungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::createObject(cs_giverId, wireTypeId(SampleKitFiles::cms_npcObjectTemplateName), cms_giverPosition[0], cms_giverPosition[1], cms_giverPosition[2], 3, std::string()),
			ZoneFrames::questAvailability({wireTypeId(QuestKitFiles::cms_defaultQuestName)}, 0)};
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// What the frame showed, read back at the start of the frame after it.
	struct QuestFrameSeen
	{
		std::optional<Picture> picture;
		std::optional<FrustumProjection> view;
		std::string markerTemplate;
		Vector marker_w;
		bool arrowInWorld = false;
		Vector arrow_w;
		std::vector<GraphicsUtilities::Triangle3d> minimapMarkers;
	};

	class RoadQuestTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			m_renderer = "opengl_ff";
			m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)};
			m_kit.writeFile(cms_dungeonName, makeQuestDungeon());
		}

		void TearDown() override
		{
			GameWindow::setQuestGuideArrowEnabled(false);
			GameWindow::setMinimapEnabled(false);
			RoadTest::TearDown();
		}

		static void see(ClientGameServerWindow & window, QuestFrameSeen & seen)
		{
			if (OpenGl_FF::getInstance() != nullptr)
				seen.picture = readBackPicture(cms_width, cms_height);
			std::shared_ptr<DynamicData> const & session = window.getSession();
			if (auto const * const camera = dynamic_cast<Camera const *>(session->getCamera().get()))
				seen.view = FrustumProjection::of(*camera->getFrustum());
			if (std::shared_ptr<Object> const giver = session->getObjectById(cs_giverId))
				if (ClientQuestProviderProperty const * const provider = ClientQuestProviderProperty::find(*giver))
					if (std::shared_ptr<Object> const marker = provider->getMarker())
					{
						seen.markerTemplate = marker->getObjectTemplateName().getStdString();
						seen.marker_w = marker->getPosition_w();
					}
			if (std::shared_ptr<Object> const & arrow = session->getQuestManager().getGuideArrow())
			{
				seen.arrowInWorld = arrow->isInWorld();
				seen.arrow_w = arrow->getPosition_w();
			}
			seen.minimapMarkers = window.getMinimapCommand()->getMarkers();
		}

		QuestFrameSeen m_seen;
	};
}

using namespace RoadQuestTestNamespace;

TEST_F(RoadQuestTest, theAvailableMarkerStandsOverTheGiverTheMinimapMarksItAndTheArrowPointsToTheOfferPlace)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterWithAGiver);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", [](Window &) {
		GameWindow::setQuestGuideArrowEnabled(true);
		GameWindow::setMinimapEnabled(true);
	}, [](Window & window) {
		std::shared_ptr<Object> const giver = static_cast<ClientGameServerWindow &>(window).getSession()->getObjectById(cs_giverId);
		ClientQuestProviderProperty const * const provider = giver ? ClientQuestProviderProperty::find(*giver) : nullptr;
		return provider && provider->isOfferingQuest();
	});
	// Two frames on, the arrow is in the world and drawn.
	road.run("ClientGameServerWindow", [this](Window & window) { see(static_cast<ClientGameServerWindow &>(window), m_seen); }, [frames = 0](Window &) mutable { return ++frames == 3; });
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(m_seen.picture.has_value());
	ASSERT_TRUE(m_seen.view.has_value());

	// The available marker, its yellow box over the giver's head.
	EXPECT_EQ(m_seen.markerTemplate, SampleKitFiles::cms_questAvailableMarkerName);
	Vector const giver_w = vectorOf(cms_giverPosition);
	EXPECT_EQ(m_seen.marker_w, giver_w);
	Rgb const yellow = rgbOfArgb(SampleKitFiles::cms_propYellowBox.color);
	Vector const markerBox_w = giver_w + vectorOf(SampleKitFiles::cms_questMarkerPosition);
	EXPECT_EQ(countAround(*m_seen.picture, *m_seen.view, markerBox_w, yellow), 25);
	// Above it, nothing of the marker; below it, the giver's red body.
	EXPECT_EQ(countAround(*m_seen.picture, *m_seen.view, markerBox_w + Vector(0.0f, 1.2f, 0.0f), yellow), 0);
	EXPECT_EQ(countAround(*m_seen.picture, *m_seen.view, giver_w + Vector(0.0f, 0.8f, 0.0f), rgbOfArgb(SampleKitFiles::cms_bodyBox.color)), 25);

	// The minimap marks the giver in the quest-offered colour.
	PackedArgb const offered = ClientGameConfig::getMinimapColor7();
	int offeredMarkers = 0;
	for (GraphicsUtilities::Triangle3d const & marker : m_seen.minimapMarkers)
		if (marker.color.getR() == offered.getR() && marker.color.getG() == offered.getG() && marker.color.getB() == offered.getB())
		{
			++offeredMarkers;
			// The marker's triangle covers the giver's place on the ground.
			float const left = std::min({marker.corners[0].x, marker.corners[1].x, marker.corners[2].x});
			float const right = std::max({marker.corners[0].x, marker.corners[1].x, marker.corners[2].x});
			float const near = std::min({marker.corners[0].z, marker.corners[1].z, marker.corners[2].z});
			float const far = std::max({marker.corners[0].z, marker.corners[1].z, marker.corners[2].z});
			EXPECT_TRUE(giver_w.x > left && giver_w.x < right && giver_w.z > near && giver_w.z < far) << left << ".." << right << ", " << near << ".." << far;
		}
	EXPECT_EQ(offeredMarkers, 1);

	// The arrow at the player's feet, its box ahead of it towards the offer place (+x), none
	// on the other side nor towards the camera (ahead of the player, +z, the worn yellow head
	// stands in the line of sight).
	EXPECT_TRUE(m_seen.arrowInWorld);
	EXPECT_EQ(m_seen.arrow_w, Vector::zero);
	float const ahead = SampleKitFiles::cms_questGuideArrowPosition[2];
	float const up = SampleKitFiles::cms_questGuideArrowPosition[1];
	EXPECT_EQ(countAround(*m_seen.picture, *m_seen.view, Vector(ahead, up, 0.0f), yellow), 25);
	EXPECT_EQ(countAround(*m_seen.picture, *m_seen.view, Vector(-ahead, up, 0.0f), yellow), 0);
	EXPECT_EQ(countAround(*m_seen.picture, *m_seen.view, Vector(0.0f, up, -ahead), yellow), 0);
}
