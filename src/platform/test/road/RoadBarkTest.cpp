// The road on to barks: in a dungeon of the kit's default template the zone server creates the
// sample prop ahead of the player and sends "Bark" naming the kit's sample bark. Its glow plays
// on the prop while the bark pop-up stays hidden; once the glow has left the world the page
// shows its first line over the world, a tap on "More" turns to the second, and a tap on
// "Close" asks the heads-up display to close it, which hides it after its delay and sends one
// "BarkClosed". On GL the same bark's line is read back from the world's frame, beside the
// usable sample prop.
#include "../linux/RoadTestFixture.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/graphics/Camera.h"
#include "shared/interaction/ClientUsableProperty.h"
#include "shared/math/IntRectangle.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/BarkPopupWindow.h"
#include "shared/window/HudWindow.h"
#include "shared/world/World.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>

#include "clientTestSupport/ClientEffectsInWorld.h"
#include "clientTestSupport/FrustumProjection.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"

using namespace RoadTestNamespace;

namespace RoadBarkTestNamespace
{
	int const cms_width = 480;
	int const cms_height = 320;

	char const * const cms_dungeonName = "dungeon/road_bark.dng";
	uint32_t const cs_barkPropId = 46;

	// The player enters the dungeon with the bark's prop ahead.
	bool enterWithThePropAhead(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(cms_dungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::createObject(cs_barkPropId, wireTypeId(SampleKitFiles::cms_propObjectTemplateName), 1.5f, 0.0f, 4.0f, 3, std::string())};
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// The player enters with the prop ahead; once the world view holds the player the zone
	// barks, then counts the "BarkClosed" it hears (a tenth of a second a wait, a minute at most).
	bool bark(TestZoneServer & zone, std::atomic<bool> const & inWorld, int & barksClosed)
	{
		if (!enterWithThePropAhead(zone))
			return false;
		bool barked = false;
		WireFrame frame;
		for (int wait = 0; wait < 600; ++wait)
		{
			if (!barked && inWorld.load())
			{
				barked = true;
				if (!zone.send(ZoneFrames::bark(wireTypeId(SampleKitFiles::cms_barkName))))
					return false;
			}
			if (zone.getPeer().receiveFrame(frame, 100) && frame.type == wireTypeId("BarkClosed"))
			{
				++barksClosed;
				return true;
			}
		}
		return false;
	}

	// The pop-up as the frame showed it.
	struct PopUpSeen
	{
		bool visible = false;
		bool ready = false;
		bool glowOnProp = false;
		std::string line;
		bool closeRequested = false;
	};

	class RoadBarkTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)};
			m_kit.writeFile(cms_dungeonName, DungeonKitFiles::makeDefaultDungeon());
		}

		static HudWindow & hudOf(Window & window)
		{
			return static_cast<ClientGameServerWindow &>(window).getHudWindow();
		}

		static bool isGlowOnProp(DynamicData const & session)
		{
			for (std::shared_ptr<ClientEffectObject> const & effect : ClientEffectsInWorld::collect(*session.getWorld()))
				if (effect->getObjectTemplateName() == CrcString(SampleKitFiles::cms_glowEffectName) && effect->getAttachTarget()
					&& static_cast<uint32_t>(effect->getAttachTarget()->getNetworkId()) == cs_barkPropId)
					return true;
			return false;
		}

		static void see(Window & window, PopUpSeen & seen)
		{
			HudWindow & hud = hudOf(window);
			BarkPopupWindow & popUp = hud.getBarkPopupWindow();
			seen.visible = hud.isBarkPopupVisible();
			seen.ready = popUp.isReady();
			seen.glowOnProp = isGlowOnProp(*static_cast<ClientGameServerWindow &>(window).getSession());
			seen.line = popUp.getString(CrcString("barkPopup|bark"));
			seen.closeRequested = *popUp.getCloseRequested();
		}

		void tapButton(RoadDriver & road, Window & window, char const * const name)
		{
			std::shared_ptr<UiPage> const & page = hudOf(window).getBarkPopupWindow().getPage();
			std::shared_ptr<UiControl> const button = page ? page->findControl(CrcString(name)) : nullptr;
			ASSERT_TRUE(button) << name;
			IntRectangle const place = button->getPageRectangle();
			float const x = static_cast<float>(place.getX0() + place.getX1()) / 2.0f;
			float const y = static_cast<float>(place.getY0() + place.getY1()) / 2.0f;
			m_input.touches(road.getFrame() + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
			m_input.touches(road.getFrame() + 2, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
		}

		std::atomic<bool> m_inWorld{false};
		int m_barksClosed = 0;
		PopUpSeen m_whileGlowing;
		PopUpSeen m_shown;
		PopUpSeen m_turned;
		PopUpSeen m_closing;
		PopUpSeen m_closed;
	};
}

using namespace RoadBarkTestNamespace;

TEST_F(RoadBarkTest, aBarkPlaysItsGlowOnThePropThenShowsItsLinesAndItsCloseSendsOneBarkClosed)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, [this](TestZoneServer & zone) { return bark(zone, m_inWorld, m_barksClosed); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", [this](Window &) { m_inWorld = true; }, [](Window & window) {
		return static_cast<ClientGameServerWindow &>(window).getSession()->getObjectsById().count(cs_barkPropId) != 0;
	});
	// The pop-up is the display's as soon as the bark arrives; the glow plays on the prop.
	road.run("ClientGameServerWindow", [this](Window & window) { see(window, m_whileGlowing); }, [](Window & window) {
		return hudOf(window).isBarkPopupVisible() && isGlowOnProp(*static_cast<ClientGameServerWindow &>(window).getSession());
	});
	// A tenth of a second a frame until the glow has left the world and the page shows.
	road.run("ClientGameServerWindow", [this](Window & window) { see(window, m_shown); }, [this](Window & window) {
		m_clock.advanceSeconds(0.1);
		return hudOf(window).getBarkPopupWindow().isReady();
	}, 80);
	road.run("ClientGameServerWindow", [this, &road](Window & window) { tapButton(road, window, "BarkMore"); });
	road.run("ClientGameServerWindow", [this](Window & window) { see(window, m_turned); }, [](Window & window) {
		return hudOf(window).getBarkPopupWindow().getBarkIndex() == 1;
	});
	road.run("ClientGameServerWindow", [this, &road](Window & window) { tapButton(road, window, "Exit"); });
	road.run("ClientGameServerWindow", [this](Window & window) { see(window, m_closing); }, [](Window & window) {
		return *hudOf(window).getBarkPopupWindow().getCloseRequested();
	});
	road.run("ClientGameServerWindow", [this](Window & window) { see(window, m_closed); }, [this](Window & window) {
		m_clock.advanceSeconds(0.1);
		return !hudOf(window).isBarkPopupVisible();
	}, 30);
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());

	EXPECT_TRUE(m_whileGlowing.visible);
	EXPECT_FALSE(m_whileGlowing.ready);
	EXPECT_TRUE(m_whileGlowing.glowOnProp);
	EXPECT_TRUE(m_shown.ready);
	EXPECT_FALSE(m_shown.glowOnProp);
	EXPECT_EQ(m_shown.line, SampleKitFiles::cms_barkFirstLine);
	EXPECT_EQ(m_turned.line, SampleKitFiles::cms_barkSecondLine);
	EXPECT_TRUE(m_closing.closeRequested);
	EXPECT_TRUE(m_closing.visible);
	EXPECT_FALSE(m_closed.visible);
	EXPECT_EQ(m_barksClosed, 1);
}

// ======================================================================
// On GL, in the world's frame: the zone creates the usable sample prop beside the bark's prop,
// whose name then stands over it, and barks; while the glow plays the bark page draws nothing,
// and once the glow has ended its first line shows where the page places it.

namespace RoadBarkTestNamespace
{
	uint32_t const cs_usableId = 47;
	// Ahead and to the left, clear of the bark's prop and of the bark page's line.
	float const cms_usablePosition[3] = {-1.5f, 0.0f, 3.0f};

	Rgb const cms_textColour{255, 255, 255};

	// What the road has let the zone do.
	struct ZoneCues
	{
		std::atomic<bool> createUsable{false};
		std::atomic<bool> bark{false};
	};

	// The player enters with the bark's prop ahead; on the road's cues the zone creates the
	// usable prop, then barks (a tenth of a second a wait, a minute at most).
	bool barkBesideTheUsable(TestZoneServer & zone, ZoneCues const & cues)
	{
		if (!enterWithThePropAhead(zone))
			return false;
		bool created = false;
		WireFrame frame;
		for (int wait = 0; wait < 600; ++wait)
		{
			if (!created && cues.createUsable.load())
			{
				created = true;
				if (!zone.send(ZoneFrames::createObject(cs_usableId, wireTypeId(SampleKitFiles::cms_usableObjectTemplateName), cms_usablePosition[0], cms_usablePosition[1], cms_usablePosition[2], 3, std::string())))
					return false;
			}
			if (created && cues.bark.load())
				return zone.send(ZoneFrames::bark(wireTypeId(SampleKitFiles::cms_barkName)));
			zone.getPeer().receiveFrame(frame, 100);
		}
		return false;
	}

	// A world frame as drawn, read back at the second of two road steps that saw the same state.
	struct WorldFrameSeen
	{
		std::optional<Picture> picture;
		std::optional<FrustumProjection> view;
	};

	class RoadBarkOnGlTest : public RoadBarkTest
	{
	protected:
		void SetUp() override
		{
			RoadBarkTest::SetUp();
			m_renderer = "opengl_ff";
		}

		static void seeWorld(Window & window, WorldFrameSeen & seen)
		{
			std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
			seen.picture = readBackPicture(cms_width, cms_height);
			if (auto const * const camera = dynamic_cast<Camera const *>(session->getCamera().get()))
				seen.view = FrustumProjection::of(*camera->getFrustum());
		}

		// A condition that holds once the state has held at two road steps running.
		static RoadDriver::Condition twice(std::function<bool(Window &)> const & state)
		{
			return [state, steps = 0](Window & window) mutable {
				steps = state(window) ? steps + 1 : 0;
				return steps == 2;
			};
		}

		static bool hasObject(Window & window, uint32_t const id)
		{
			return static_cast<ClientGameServerWindow &>(window).getSession()->getObjectsById().count(id) != 0;
		}

		// Where the usable's name should stand: an area of its page's name control's size
		// centred on the usable's overhead point.
		static std::optional<PixelRect> usableNameArea(Window & window, FrustumProjection const & view)
		{
			DynamicData::ObjectsById const & objects = static_cast<ClientGameServerWindow &>(window).getSession()->getObjectsById();
			auto const usable = objects.find(cs_usableId);
			auto const * const property = usable != objects.end() ? dynamic_cast<ClientUsableProperty const *>(usable->second->getProperty(UsableProperty::getClassPropertyId()).get()) : nullptr;
			std::shared_ptr<UiControl> const name = property && property->getOverheadPage() ? property->getOverheadPage()->findControl(CrcString("Name")) : nullptr;
			std::optional<PixelRect> const marker = view.projectToPixel(Vector(cms_usablePosition[0], cms_usablePosition[1] + SampleKitFiles::cms_usableHeight, cms_usablePosition[2]));
			if (!name || !marker)
				return std::nullopt;
			IntRectangle const place = name->getPageRectangle();
			int const width = place.getX1() - place.getX0();
			int const height = place.getY1() - place.getY0();
			return PixelRect{marker->x - width / 2, marker->y - height / 2, width, height};
		}

		static std::optional<PixelRect> barkLineArea(Window & window)
		{
			std::shared_ptr<UiPage> const & page = hudOf(window).getBarkPopupWindow().getPage();
			std::shared_ptr<UiControl> const line = page ? page->findControl(CrcString("Bark")) : nullptr;
			if (!line)
				return std::nullopt;
			IntRectangle const place = line->getPageRectangle();
			return PixelRect{place.getX0(), place.getY0(), place.getX1() - place.getX0(), place.getY1() - place.getY0()};
		}

		// The text's pixels within a rectangle (clipped to the picture).
		static int textPixelsWithin(Picture const & picture, PixelRect const & rectangle)
		{
			int count = 0;
			for (int y = std::max(rectangle.y, 0); y < std::min(rectangle.y + rectangle.height, picture.getHeight()); ++y)
				for (int x = std::max(rectangle.x, 0); x < std::min(rectangle.x + rectangle.width, picture.getWidth()); ++x)
					count += isWithinOneStep(picture.at(x, y), cms_textColour) ? 1 : 0;
			return count;
		}

		// The road: the world before and with the usable, then the bark while its glow plays
		// and once it has ended. True when every frame was seen.
		bool driveTheRoad()
		{
			TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
			ServerScript login(m_server, &m_patch, m_zone, [this](TestZoneServer & zone) { return barkBesideTheUsable(zone, m_cues); });
			RoadDriver road(m_input, m_errors);
			std::vector<std::pair<std::string, int32>> clusters;
			WorldSeen world;
			signInToTheWorld(road, clusters, world);
			// The world with the bark's prop and without the usable; then the zone creates it.
			road.run("ClientGameServerWindow", [this](Window & window) {
				seeWorld(window, m_beforeUsable);
				m_cues.createUsable = true;
			}, twice([](Window & window) { return hasObject(window, cs_barkPropId) && !hasObject(window, cs_usableId); }));
			// The usable in the world; then the zone barks.
			road.run("ClientGameServerWindow", [this](Window & window) {
				seeWorld(window, m_withUsable);
				if (m_withUsable.view)
					m_nameArea = usableNameArea(window, *m_withUsable.view);
				m_cues.bark = true;
			}, twice([](Window & window) { return hasObject(window, cs_usableId); }));
			// The glow plays on the bark's prop, the pop-up the display's but not ready.
			road.run("ClientGameServerWindow", [this](Window & window) { seeWorld(window, m_glowing); }, twice([](Window & window) {
				return hudOf(window).isBarkPopupVisible() && !hudOf(window).getBarkPopupWindow().isReady() && isGlowOnProp(*static_cast<ClientGameServerWindow &>(window).getSession());
			}));
			// Half a second a step until the glow has left the world and the page is ready.
			road.run("ClientGameServerWindow", [this](Window & window) {
				seeWorld(window, m_barkShown);
				m_lineArea = barkLineArea(window);
			}, twice([this](Window & window) {
				m_clock.advanceSeconds(0.5);
				return hudOf(window).getBarkPopupWindow().isReady() && !isGlowOnProp(*static_cast<ClientGameServerWindow &>(window).getSession());
			}), 30);
			EXPECT_EQ(runRoad(road, web.getPort()), 0);
			login.thread.join();
			web.finish();
			EXPECT_TRUE(road.isFinished());
			return road.isFinished() && m_beforeUsable.picture && m_withUsable.picture && m_withUsable.view && m_glowing.picture && m_barkShown.picture && m_nameArea && m_lineArea;
		}

		ZoneCues m_cues;
		WorldFrameSeen m_beforeUsable;
		WorldFrameSeen m_withUsable;
		std::optional<PixelRect> m_nameArea;
		WorldFrameSeen m_glowing;
		WorldFrameSeen m_barkShown;
		std::optional<PixelRect> m_lineArea;
	};
}

// The marker draws the page from the usable's overhead point, and the kit's page centres the
// name on it; anchored at the page's centre, it landed half a screen down and right instead.
TEST_F(RoadBarkOnGlTest, theUsablesNameStandsOverItOnceCreated)
{
	ASSERT_TRUE(driveTheRoad());
	// The name in a small area over the usable: the area's bottom above where the usable stands.
	std::optional<PixelRect> const foot = m_withUsable.view->projectToPixel(vectorOf(cms_usablePosition));
	ASSERT_TRUE(foot);
	EXPECT_LT(m_nameArea->y + m_nameArea->height, foot->y);
	EXPECT_EQ(textPixelsWithin(*m_beforeUsable.picture, *m_nameArea), 0);
	// A dozen or more of the small name's pixels at 480 x 320.
	EXPECT_GE(textPixelsWithin(*m_withUsable.picture, *m_nameArea), 10);
}

TEST_F(RoadBarkOnGlTest, theBarksFirstLineShowsOnceTheGlowHasEnded)
{
	ASSERT_TRUE(driveTheRoad());
	// Nothing of the line while the glow plays, its text once it has ended: a dozen or more of
	// the small line's pixels at 480 x 320 (the portrait keeps clear of the line).
	EXPECT_EQ(textPixelsWithin(*m_glowing.picture, *m_lineArea), 0);
	EXPECT_GE(textPixelsWithin(*m_barkShown.picture, *m_lineArea), 10);
}
