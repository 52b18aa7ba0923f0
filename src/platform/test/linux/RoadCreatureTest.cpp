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
#include "shared/math/IntRectangle.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiRenderer.h"

#include "clientTestSupport/FrustumProjection.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/UserInterfaceKitFiles.h"

#include <algorithm>
#include <functional>
#include <future>
#include <optional>

using namespace RoadTestNamespace;

namespace RoadCreatureTestNamespace
{
	char const * const cms_dungeonName = "dungeon/road_creature.dng";
	uint32_t const cs_creatureId = 46;
	// Beside the player, ahead of the camera.
	float const cms_creaturePosition[3] = {1.5f, 0.0f, 3.0f};
	// The road's player is of level 3 (its baselines): the creature stands five levels above
	// it, on the con table's key 5.
	int32 const cs_playerLevel = 3;
	uint32_t const cs_creatureLevel = 8;
	char const * const cms_creatureLevelText = "8";
	float const cms_creatureHealth = 300.0f;
	ClientGameKitFiles::ConEntry const & cms_creatureCon = ClientGameKitFiles::cms_conEntries[3];

	std::vector<ZoneFrame> playerFrames()
	{
		return {ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(cms_dungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines())};
	}

	std::vector<ZoneFrame> creatureFrames()
	{
		return {ZoneFrames::createObject(cs_creatureId, wireTypeId(SampleKitFiles::cms_sampleCreatureTemplateName), cms_creaturePosition[0], cms_creaturePosition[1], cms_creaturePosition[2], 3,
					WireBuilder().u32(1).f32(10.0f).f32(50.0f).u8(0).bytes()),
			ZoneFrames::updateAiLevel(cs_creatureId, cs_creatureLevel, cms_creatureHealth)};
	}

	// The player enters; the creature beside it, and its level and health, follow at once or,
	// given a signal, once it comes (the world having been seen without them). The zone
	// listens until the client goes.
	bool enter(TestZoneServer & zone, std::shared_future<void> const * const creatureWanted = nullptr)
	{
		std::vector<ZoneFrame> frames = playerFrames();
		if (creatureWanted)
		{
			if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
				return false;
			creatureWanted->wait();
			frames.clear();
		}
		for (ZoneFrame & frame : creatureFrames())
			frames.push_back(std::move(frame));
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		WireFrame frame;
		while (zone.getPeer().receiveFrame(frame))
		{
		}
		return true;
	}

	// The kit's training dummy beside the player, not targeted, at 80 of 100 health; the zone's
	// damage of 30 (the half float its message carries) takes it to half.
	uint32_t const cs_dummyId = 47;
	float const cms_dummyHealth = 80.0f;
	float const cms_dummyMaximumHealth = 100.0f;
	uint16_t const cs_dummyDamageBits = 0x4F80;
	float const cms_dummyDamage = 30.0f;

	// The player and the dummy enter; given the signal, the zone's damage follows.
	bool enterBesideTheDummy(TestZoneServer & zone, std::shared_future<void> const & hitWanted)
	{
		std::vector<ZoneFrame> frames = playerFrames();
		frames.push_back(ZoneFrames::createObject(cs_dummyId, wireTypeId(SampleKitFiles::cms_trainingDummyTemplateName), cms_creaturePosition[0], cms_creaturePosition[1], cms_creaturePosition[2], 3,
			trainingDummyBaselines(cms_dummyHealth, cms_dummyMaximumHealth)));
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		hitWanted.wait();
		if (!zone.send(ZoneFrames::applyHealthDamage(cs_dummyId, cs_dummyDamageBits, cs_playerId, false)))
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
		int32 playerLevel = 0;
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

	int const cms_creatureGlWidth = 480;
	int const cms_creatureGlHeight = 320;

	// A world frame as drawn: the picture, the game camera's view, and the overhead page's
	// controls' rectangles (relative to the page's top left, which stands at the projection of
	// the point over the creature's head).
	struct WorldFrameSeen
	{
		std::optional<Picture> picture;
		std::optional<FrustumProjection> view;
		IntRectangle name;
		IntRectangle level;
		IntRectangle health;
		IntRectangle con;
	};

	// The pixels within the control's rectangle placed at the origin (clipped to the picture)
	// that pass the test.
	int countAt(WorldFrameSeen const & seen, PixelRect const & origin, IntRectangle const & control, std::function<bool(Rgb)> const & passes)
	{
		int count = 0;
		for (int y = std::max(origin.y + control.getY0(), 0); y < std::min(origin.y + control.getY1(), cms_creatureGlHeight); ++y)
			for (int x = std::max(origin.x + control.getX0(), 0); x < std::min(origin.x + control.getX1(), cms_creatureGlWidth); ++x)
				count += passes(seen.picture->at(x, y)) ? 1 : 0;
		return count;
	}

	// The pixels of about the colour.
	int countOfColourAt(WorldFrameSeen const & seen, PixelRect const & origin, IntRectangle const & control, Rgb const & colour)
	{
		return countAt(seen, origin, control, [&colour](Rgb const pixel) { return isWithinOneStep(pixel, colour); });
	}

	// The share of the bar's row (a quarter down it) of about the colour.
	float filledShareOf(WorldFrameSeen const & seen, PixelRect const & origin, IntRectangle const & bar, Rgb const & colour)
	{
		int const y = bar.getY0() + (bar.getY1() - bar.getY0()) / 4;
		IntRectangle const row(bar.getX0(), y, bar.getX1(), y + 1);
		return static_cast<float>(countOfColourAt(seen, origin, row, colour)) / static_cast<float>(bar.getX1() - bar.getX0());
	}

	// Pixels near white, as a small white text's blended strokes are: every channel bright
	// (the creature's body and the con picture have a dark channel each).
	int countOfLightAt(WorldFrameSeen const & seen, PixelRect const & origin, IntRectangle const & control)
	{
		return countAt(seen, origin, control, [](Rgb const pixel) { return std::min({pixel.red, pixel.green, pixel.blue}) >= 0xc0; });
	}

	class RoadCreatureOnGlTest : public RoadCreatureTest
	{
	protected:
		void SetUp() override
		{
			RoadCreatureTest::SetUp();
			m_renderer = "opengl_ff";
			m_arguments = {"--size", std::to_string(cms_creatureGlWidth) + "x" + std::to_string(cms_creatureGlHeight)};
		}

		static void seeWorld(Window & window, WorldFrameSeen & seen)
		{
			std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
			seen.picture = readBackPicture(cms_creatureGlWidth, cms_creatureGlHeight);
			if (auto const * const camera = dynamic_cast<Camera const *>(session->getCamera().get()))
				seen.view = FrustumProjection::of(*camera->getFrustum());
			std::shared_ptr<UiPage> const page = UiPageList::fetch(CrcString(ClientGameKitFiles::cms_overheadAiPageName));
			if (!page)
				return;
			auto const rectangleOf = [&page](char const * const name) {
				std::shared_ptr<UiControl> const control = page->findControl(CrcString(name));
				return control ? control->getPageRectangle() : IntRectangle();
			};
			seen.name = rectangleOf("Name");
			seen.level = rectangleOf("Level");
			seen.health = rectangleOf("Health");
			seen.con = rectangleOf("Con");
		}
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
	// Once the level has come, the world view's target draw of the creature, as a frame makes it
	// (with the player's own level).
	road.run("ClientGameServerWindow", [this](Window & window) {
		std::shared_ptr<Object> const creature = creatureOf(window);
		std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
		Camera const * const camera = dynamic_cast<Camera const *>(session->getCamera().get());
		ASSERT_TRUE(camera && session->getPlayer());
		m_seen.playerLevel = GetLevelQuery::query(*session->getPlayer(), 0);
		UiRenderer renderer;
		DrawTargetUiEvent::get().fire(*creature, renderer, *camera, 0u, m_seen.playerLevel, CrcString());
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

	EXPECT_EQ(m_seen.playerLevel, cs_playerLevel);
	EXPECT_EQ(m_seen.name, SampleKitFiles::cms_sampleCreatureDisplayName);
	EXPECT_EQ(m_seen.level, static_cast<int32>(cs_creatureLevel));
	EXPECT_FLOAT_EQ(m_seen.healthRatio, 1.0f);
	// Level 8 against 3: the kit's key 5.
	EXPECT_EQ(cms_creatureCon.levelDifference, static_cast<int32>(cs_creatureLevel) - cs_playerLevel);
	EXPECT_EQ(m_seen.conColor, cms_creatureCon.color);
	// The page's texts: the name and the level (each queued twice by the kit's text style, its
	// shadow under it).
	std::vector<std::string> texts = m_seen.texts;
	texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
	EXPECT_EQ(texts, std::vector<std::string>({SampleKitFiles::cms_sampleCreatureDisplayName, cms_creatureLevelText}));
}

TEST_F(RoadCreatureOnGlTest, theSampleCreaturesNameLevelHealthBarAndConAreDrawnOverItsHeadInTheWorldsFrameAndNothingBeforeIt)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::promise<void> creatureWanted;
	std::shared_future<void> const creatureCome = creatureWanted.get_future().share();
	bool wanted = false;
	ServerScript login(m_server, &m_patch, m_zone, [&creatureCome](TestZoneServer & zone) { return enter(zone, &creatureCome); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	// The world without the creature, then the zone creates it.
	WorldFrameSeen before;
	road.run("ClientGameServerWindow", [&](Window & window) {
		seeWorld(window, before);
		creatureWanted.set_value();
		wanted = true;
	}, heldTwice([](Window & window) { return !creatureOf(window); }));
	WorldFrameSeen after;
	road.run("ClientGameServerWindow", [&after](Window & window) { seeWorld(window, after); }, heldTwice([](Window & window) {
		std::shared_ptr<Object> const creature = creatureOf(window);
		return creature && GetLevelQuery::query(*creature, 0) == static_cast<int32>(cs_creatureLevel);
	}));
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	if (!wanted)
		creatureWanted.set_value();
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(before.picture && before.view && after.picture && after.view);

	// The page's top left: the point over the creature's head (the kit's height, 2).
	Vector const head_w(cms_creaturePosition[0], cms_creaturePosition[1] + 2.0f, cms_creaturePosition[2]);
	std::optional<PixelRect> const origin = after.view->projectToPixel(head_w);
	ASSERT_TRUE(origin);
	ASSERT_TRUE(origin->x >= 0 && origin->y >= 0 && origin->x + after.health.getX1() <= cms_creatureGlWidth && origin->y + after.health.getY1() <= cms_creatureGlHeight);
	ASSERT_GT(after.health.getX1() - after.health.getX0(), 0);

	Rgb const white{255, 255, 255};
	Rgb const barUpper = rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor);
	IntRectangle const & bar = after.health;
	// A full bar: its upper half of the bar's texture's upper colour, from end to end.
	IntRectangle const barUpperHalf(bar.getX0(), bar.getY0(), bar.getX1(), bar.getY0() + (bar.getY1() - bar.getY0()) / 2);
	int const barUpperArea = (barUpperHalf.getX1() - barUpperHalf.getX0()) * (barUpperHalf.getY1() - barUpperHalf.getY0());
	EXPECT_GT(countOfColourAt(after, *origin, after.name, white), 10);
	EXPECT_GT(countOfColourAt(after, *origin, barUpperHalf, barUpper), barUpperArea / 2);
	// The bar's right end is drawn too (a full health ratio).
	IntRectangle const barEnd(bar.getX1() - 8, bar.getY0(), bar.getX1(), barUpperHalf.getY1());
	EXPECT_GT(countOfColourAt(after, *origin, barEnd, barUpper), 0);

	// The level's digit (a few pixels high at this size), in the body text's white.
	EXPECT_GT(countOfLightAt(after, *origin, after.level), 3);
	// The con picture of the level's key, filling its control.
	Rgb const con = rgbOfArgb(cms_creatureCon.color);
	int const conArea = (after.con.getX1() - after.con.getX0()) * (after.con.getY1() - after.con.getY0());
	ASSERT_GT(conArea, 0);
	EXPECT_GT(countOfColourAt(after, *origin, after.con, con), conArea / 2);

	// Before the creature: none of them there.
	EXPECT_EQ(countOfColourAt(before, *origin, after.name, white), 0);
	EXPECT_EQ(countOfLightAt(before, *origin, after.level), 0);
	EXPECT_EQ(countOfColourAt(before, *origin, barUpperHalf, barUpper), 0);
	EXPECT_EQ(countOfColourAt(before, *origin, after.con, con), 0);
}

// The training dummy is named by its template: untargeted and unhurt, its name and health bar
// stand over it (an unnamed creature's would show only for a while after a hit), and the bar
// follows its health, from its baselines' 80 of 100 to half after the zone's damage.
TEST_F(RoadCreatureOnGlTest, theTrainingDummysNameAndHealthBarStandOverItUntargetedAndFollowItsHealth)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::promise<void> hitWanted;
	std::shared_future<void> const hitCome = hitWanted.get_future().share();
	bool wanted = false;
	ServerScript login(m_server, &m_patch, m_zone, [&hitCome](TestZoneServer & zone) { return enterBesideTheDummy(zone, hitCome); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	auto const dummyHealth = [](Window & window) {
		std::shared_ptr<Object> const dummy = static_cast<ClientGameServerWindow &>(window).getSession()->getObjectById(cs_dummyId);
		return dummy ? GetCurrentHealthQuery::ask(*dummy, -1.0f) : -1.0f;
	};
	WorldFrameSeen unhurt;
	road.run("ClientGameServerWindow", [&](Window & window) {
		seeWorld(window, unhurt);
		hitWanted.set_value();
		wanted = true;
	}, heldTwice([&dummyHealth](Window & window) { return dummyHealth(window) == cms_dummyHealth; }));
	WorldFrameSeen hit;
	road.run("ClientGameServerWindow", [&hit](Window & window) { seeWorld(window, hit); }, heldTwice([&dummyHealth](Window & window) { return dummyHealth(window) == cms_dummyHealth - cms_dummyDamage; }));
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	if (!wanted)
		hitWanted.set_value();
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(unhurt.picture && unhurt.view && hit.picture);

	// The page's top left: the point over the dummy (its template's height, 2).
	std::optional<PixelRect> const origin = unhurt.view->projectToPixel(Vector(cms_creaturePosition[0], cms_creaturePosition[1] + 2.0f, cms_creaturePosition[2]));
	ASSERT_TRUE(origin);
	IntRectangle const & bar = unhurt.health;
	int const barWidth = bar.getX1() - bar.getX0();
	ASSERT_GT(barWidth, 8);
	ASSERT_TRUE(origin->x >= 0 && origin->y >= 0 && origin->x + bar.getX1() <= cms_creatureGlWidth && origin->y + bar.getY1() <= cms_creatureGlHeight);
	Rgb const barUpper = rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor);
	float const step = 2.0f / static_cast<float>(barWidth);
	for (WorldFrameSeen const * const seen : {&unhurt, &hit})
		EXPECT_GT(countOfLightAt(*seen, *origin, unhurt.name), 10);
	EXPECT_NEAR(filledShareOf(unhurt, *origin, bar, barUpper), cms_dummyHealth / cms_dummyMaximumHealth, step);
	EXPECT_NEAR(filledShareOf(hit, *origin, bar, barUpper), (cms_dummyHealth - cms_dummyDamage) / cms_dummyMaximumHealth, step);
}
