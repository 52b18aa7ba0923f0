// The road on to barks: in a dungeon of the kit's default template the zone server creates the
// sample prop ahead of the player and sends "Bark" naming the kit's sample bark. Its glow plays
// on the prop while the bark pop-up stays hidden; once the glow has left the world the page
// shows its first line over the world, a tap on "More" turns to the second, and a tap on
// "Close" asks the heads-up display to close it, which hides it after its delay and sends one
// "BarkClosed".
#include "../linux/RoadTestFixture.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/math/IntRectangle.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/BarkPopupWindow.h"
#include "shared/window/HudWindow.h"
#include "shared/world/World.h"

#include <atomic>

#include "clientTestSupport/ClientEffectsInWorld.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"

using namespace RoadTestNamespace;

namespace RoadBarkTestNamespace
{
	int const cms_width = 480;
	int const cms_height = 320;

	char const * const cms_dungeonName = "dungeon/road_bark.dng";
	uint32_t const cs_barkPropId = 46;

	// The player enters with the prop ahead; once the world view holds the player the zone
	// barks, then counts the "BarkClosed" it hears (a tenth of a second a wait, a minute at most).
	bool bark(TestZoneServer & zone, std::atomic<bool> const & inWorld, int & barksClosed)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(cms_dungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::createObject(cs_barkPropId, wireTypeId(SampleKitFiles::cms_propObjectTemplateName), 1.5f, 0.0f, 4.0f, 3, std::string())};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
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
