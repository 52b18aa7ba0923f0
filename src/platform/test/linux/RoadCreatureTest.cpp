// The road on to creatures: in a dungeon of the kit's default template the zone server creates
// the kit's sample creature beside the player and sends its level and health ("UpdateAiLevel").
// The world view's target draw then stands the kit's overhead page over it: its name, its
// level, a full health bar and the con table's picture for its level against the player's.
#include "RoadTestFixture.h"

#include "shared/ai/ClientAiProperty.h"
#include "shared/ai/ConTable.h"
#include "shared/game/SessionEvents.h"
#include "shared/graphics/Camera.h"
#include "shared/player/PlayerEvents.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiRenderer.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"

#include <algorithm>

using namespace RoadTestNamespace;

namespace RoadCreatureTestNamespace
{
	char const * const cms_dungeonName = "dungeon/road_creature.dng";
	uint32_t const cs_creatureId = 46;
	// Beside the player, ahead of the camera.
	float const cms_creaturePosition[3] = {1.5f, 0.0f, 3.0f};
	uint32_t const cs_creatureLevel = 6;
	float const cms_creatureHealth = 300.0f;
	int32 const cs_playerLevel = 1;

	// The player enters with the creature beside it, whose level and health the zone then
	// sends; the zone listens until the client goes.
	bool enter(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(cms_dungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::createObject(cs_creatureId, wireTypeId(SampleKitFiles::cms_sampleCreatureTemplateName), cms_creaturePosition[0], cms_creaturePosition[1], cms_creaturePosition[2], 3,
				WireBuilder().u32(1).f32(10.0f).f32(50.0f).u8(0).bytes()),
			ZoneFrames::updateAiLevel(cs_creatureId, cs_creatureLevel, cms_creatureHealth)};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		WireFrame frame;
		while (zone.getPeer().receiveFrame(frame))
		{
		}
		return true;
	}

	// What stood over the creature.
	struct Seen
	{
		std::vector<std::string> texts;
		std::string name;
		int32 level = 0;
		float healthRatio = -1.0f;
		uint32 conColor = 0;
	};

	class RoadCreatureTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			m_kit.writeFile(cms_dungeonName, DungeonKitFiles::makeDefaultDungeon());
		}

		static std::shared_ptr<Object> creatureOf(Window & window)
		{
			return static_cast<ClientGameServerWindow &>(window).getSession()->getObjectById(cs_creatureId);
		}

		Seen m_seen;
	};
}

using namespace RoadCreatureTestNamespace;

TEST_F(RoadCreatureTest, theSampleCreaturesNameLevelHealthAndConStandOverItOnceTheZoneSendsItsLevel)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, [](TestZoneServer & zone) { return enter(zone); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	// Once the level has come, the world view's target draw of the creature, as a frame makes it.
	road.run("ClientGameServerWindow", [this](Window & window) {
		std::shared_ptr<Object> const creature = creatureOf(window);
		std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
		Camera const * const camera = dynamic_cast<Camera const *>(session->getCamera().get());
		ASSERT_TRUE(camera);
		UiRenderer renderer;
		DrawTargetUiEvent::get().fire(*creature, renderer, *camera, 0u, cs_playerLevel, CrcString());
		for (auto const & pass : renderer.getDrawCommand().getPasses())
			for (auto const & text : pass->texts)
				m_seen.texts.push_back(text.text);
		ClientAiProperty * const property = dynamic_cast<ClientAiProperty *>(creature->getProperty(AiProperty::getClassPropertyId()).get());
		ASSERT_TRUE(property);
		UiParameterInterface & labels = property->getParameterInterface();
		m_seen.name = labels.getString(CrcString("overheadAi|name"));
		m_seen.level = labels.getInteger(CrcString("overheadAi|level"));
		m_seen.healthRatio = labels.getFloat(CrcString("overheadAi|healthRatio"));
		if (std::shared_ptr<UiImage const> const con = labels.getImage(CrcString("overheadAi|con")))
			m_seen.conColor = con->getColor(UiImage::CI_topLeft).getArgb();
	}, [](Window & window) {
		std::shared_ptr<Object> const creature = creatureOf(window);
		return creature && GetLevelQuery::query(*creature, 0) == static_cast<int32>(cs_creatureLevel);
	});
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());

	EXPECT_EQ(m_seen.name, SampleKitFiles::cms_sampleCreatureDisplayName);
	EXPECT_EQ(m_seen.level, static_cast<int32>(cs_creatureLevel));
	EXPECT_FLOAT_EQ(m_seen.healthRatio, 1.0f);
	// Level 6 against 1: the kit's key 5.
	EXPECT_EQ(m_seen.conColor, ClientGameKitFiles::cms_conEntries[3].color);
	// The page's texts: the name and the level (each queued twice by the kit's text style, its
	// shadow under it).
	std::vector<std::string> texts = m_seen.texts;
	texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
	EXPECT_EQ(texts, std::vector<std::string>({SampleKitFiles::cms_sampleCreatureDisplayName, "6"}));
}
