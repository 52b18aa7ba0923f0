// The road on to conversations: in a dungeon of the kit's default template the zone server
// creates the kit's sample NPC ahead of the player (its target box lets a tap select it). A tap on it sends "ConversationStartMessage"; the server answers with the
// conversation's line and both responses, which the conversation pop-up shows over the world;
// a tap on the second response's button sends "ConversationPlayerResponseMessage", and the
// pop-up asks the heads-up display to close it, which hides it after its delay.
#include "RoadTestFixture.h"

#include "shared/graphics/Camera.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/math/IntRectangle.h"
#include "shared/object/ObjectNotification.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/ConversationPopupWindow.h"
#include "shared/window/HudWindow.h"

#include "clientTestSupport/FrustumProjection.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/ClientPropertyKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "testSupport/DataFileBuilder.h"

#include <optional>

using namespace RoadTestNamespace;

namespace RoadConversationTestNamespace
{
	int const cms_width = 480;
	int const cms_height = 320;

	char const * const cms_dungeonName = "dungeon/road_talk.dng";
	char const * const cms_talkerTemplate = "object/road_talker.obt";
	uint32_t const cs_talkerId = 45;
	// Ahead and to the left, within the default reach of talk (4), clear of the player.
	float const cms_talkerPosition[3] = {-2.0f, 0.0f, 2.5f};

	// The sample character with the kit giver's conversation and the default target box.
	std::string makeTalkerTemplate()
	{
		return makeSampleCharacterTemplate({SampleKitFiles::cms_npcConversationName, ClientPropertyKitFiles::cms_defaultTargetTemplateName});
	}

	// What the zone heard: the character the player talked to and the response it chose.
	struct ConversationHeard
	{
		uint32_t startedWith = 0;
		uint32_t respondedTo = 0;
		int32_t response = 0;
	};

	// The player enters with the talker ahead; the zone answers the first conversation start
	// with the line 1 and the responses 1 and 2, then waits for the response.
	bool talk(TestZoneServer & zone, ConversationHeard & heard)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(cms_dungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::createObject(cs_talkerId, wireTypeId(SampleKitFiles::cms_npcObjectTemplateName), cms_talkerPosition[0], cms_talkerPosition[1], cms_talkerPosition[2], 3, std::string())};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		WireFrame frame;
		while (zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("ConversationStartMessage"))
			{
				WireParser fields(frame.payload);
				heard.startedWith = fields.u32();
				if (!fields.ok() || !zone.send(ZoneFrames::conversationNpcRequest(heard.startedWith, 1, {1, 2})))
					return false;
			}
			else if (frame.type == wireTypeId("ConversationPlayerResponseMessage"))
			{
				WireParser fields(frame.payload);
				heard.respondedTo = fields.u32();
				heard.response = static_cast<int32_t>(fields.u32());
				return fields.ok();
			}
		return false;
	}

	// The pop-up as the frame showed it.
	struct PopUpSeen
	{
		bool visible = false;
		std::string line;
		std::string firstResponse;
		std::string secondResponse;
		bool twoResponses = false;
		bool closeRequested = false;
	};

	class RoadConversationTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)};
			m_kit.writeFile(cms_dungeonName, DungeonKitFiles::makeDefaultDungeon());
			m_kit.writeFile(cms_talkerTemplate, makeTalkerTemplate());
		}

		static HudWindow & hudOf(Window & window)
		{
			return static_cast<ClientGameServerWindow &>(window).getHudWindow();
		}

		static void see(Window & window, PopUpSeen & seen)
		{
			HudWindow & hud = hudOf(window);
			ConversationPopupWindow & popUp = hud.getConversationPopupWindow();
			seen.visible = hud.isConversationPopupVisible();
			seen.line = popUp.getString(CrcString("conversationPopup|request"));
			seen.firstResponse = popUp.getString(CrcString("conversationPopup|response_0"));
			seen.secondResponse = popUp.getString(CrcString("conversationPopup|response_1"));
			seen.twoResponses = popUp.getBoolean(CrcString("conversationPopup|hasResponses_2"));
			seen.closeRequested = *popUp.getCloseRequested();
		}

		void tapAtPoint(RoadDriver & road, float const x, float const y)
		{
			m_input.touches(road.getFrame() + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
			m_input.touches(road.getFrame() + 2, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
		}

		// Once the object is in the world, a tap a unit above its position.
		void tapOnceThere(RoadDriver & road, uint32_t const id, float const (&position)[3])
		{
			road.run("ClientGameServerWindow", [](Window &) {}, [id](Window & window) {
				return static_cast<ClientGameServerWindow &>(window).getSession()->getObjectsById().count(id) != 0;
			});
			road.run("ClientGameServerWindow", [&road, &position](Window & window) { ASSERT_TRUE(tapWhereSeen(road, window, Vector(position[0], 1.0f, position[2]))); });
		}

		ConversationHeard m_heard;
		PopUpSeen m_shown;
		PopUpSeen m_afterResponse;
	};
}

using namespace RoadConversationTestNamespace;

TEST_F(RoadConversationTest, aTapOnATalkerOpensItsConversationAndATapOnAResponseAnswersAndClosesIt)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, [this](TestZoneServer & zone) { return talk(zone, m_heard); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	// A tap on the talker's middle.
	tapOnceThere(road, cs_talkerId, cms_talkerPosition);
	// The pop-up shown; a tap on the second response's button.
	road.run("ClientGameServerWindow", [this, &road](Window & window) {
		see(window, m_shown);
		std::shared_ptr<UiPage> const & page = hudOf(window).getConversationPopupWindow().getPage();
		std::shared_ptr<UiControl> const button = page ? page->findControl(CrcString("Response2_1")) : nullptr;
		ASSERT_TRUE(button);
		IntRectangle const place = button->getPageRectangle();
		tapAtPoint(road, static_cast<float>(place.getX0() + place.getX1()) / 2.0f, static_cast<float>(place.getY0() + place.getY1()) / 2.0f);
	}, [](Window & window) { return hudOf(window).isConversationPopupVisible(); });
	// The pop-up asks its host to close it (the heads-up display hides it after its delay).
	road.run("ClientGameServerWindow", [this](Window & window) { see(window, m_afterResponse); }, [](Window & window) { return *hudOf(window).getConversationPopupWindow().getCloseRequested(); });
	// The program's frames take their time from the injected clock: a tenth of a second a
	// frame until the display has hidden the pop-up.
	PopUpSeen closed;
	road.run("ClientGameServerWindow", [&closed](Window & window) { see(window, closed); }, [this](Window & window) {
		m_clock.advanceSeconds(0.1);
		return !hudOf(window).isConversationPopupVisible();
	}, 30);
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());

	EXPECT_EQ(m_heard.startedWith, cs_talkerId);
	EXPECT_TRUE(m_shown.visible);
	EXPECT_EQ(m_shown.line, SampleKitFiles::cms_npcLine);
	EXPECT_EQ(m_shown.firstResponse, "Farewell.");
	EXPECT_EQ(m_shown.secondResponse, "Tell me more.");
	EXPECT_TRUE(m_shown.twoResponses);
	EXPECT_EQ(m_heard.respondedTo, cs_talkerId);
	EXPECT_EQ(m_heard.response, 2);
	EXPECT_TRUE(m_afterResponse.closeRequested);
	EXPECT_FALSE(closed.visible);
}

// ======================================================================
// The focus view on GL: the zone creates the talker behind the player, facing the player's
// way, and a bystander beside the player; a tap on the bystander opens the talker's conversation. The kit's
// conversation focuses on the sample character's head hardpoint, so the pop-up's frame is
// drawn from the talker's head: the bystander stands in it, the player is gone. The pop-up
// closes, and the world view's next frame shows the player again, whose notifications of
// the graphics world are as they were.

namespace RoadConversationTestNamespace
{
	uint32_t const cs_bystanderId = 46;
	// Behind the player, looking along +z past it; the bystander clear of the player's sides.
	float const cms_focusTalkerPosition[3] = {0.0f, 0.0f, -6.0f};
	float const cms_bystanderPosition[3] = {1.6f, 0.0f, 0.0f};

	// The body's middle, where a 5 × 5 square of its red is looked for.
	Vector bodyOf(Vector const & position_w)
	{
		return position_w + Vector(0.0f, 0.8f, 0.0f);
	}

	bool openFocusedConversation(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(cms_dungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::createObject(cs_talkerId, wireTypeId(cms_talkerTemplate), cms_focusTalkerPosition[0], cms_focusTalkerPosition[1], cms_focusTalkerPosition[2], 3, std::string()),
			ZoneFrames::createObject(cs_bystanderId, wireTypeId(cms_talkerTemplate), cms_bystanderPosition[0], cms_bystanderPosition[1], cms_bystanderPosition[2], 3, std::string())};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		// Whoever the player taps, the talker behind it answers.
		WireFrame frame;
		while (zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("ConversationStartMessage") && !zone.send(ZoneFrames::conversationNpcRequest(cs_talkerId, 1, {1, 2})))
				return false;
		return true;
	}

	// A frame as drawn: the picture, the view it was drawn from, the pop-up page's visible
	// controls and whether the player and what it wears are in the graphics world.
	struct FocusFrameSeen
	{
		std::optional<Picture> picture;
		std::optional<FrustumProjection> view;
		std::vector<IntRectangle> controls;
		bool popUpVisible = false;
		bool playerNotified = false;
	};

	class RoadConversationOnGlTest : public RoadConversationTest
	{
	protected:
		void SetUp() override
		{
			RoadConversationTest::SetUp();
			m_renderer = "opengl_ff";
		}

		// The pop-up's frame, seen from its focus camera.
		static void seeFocus(Window & window, FocusFrameSeen & seen)
		{
			HudWindow & hud = hudOf(window);
			ConversationPopupWindow & popUp = hud.getConversationPopupWindow();
			seen.picture = readBackPicture(cms_width, cms_height);
			seen.popUpVisible = hud.isConversationPopupVisible();
			if (auto const & camera = popUp.getCamera())
				seen.view = FrustumProjection::of(*camera->getFrustum());
			if (std::shared_ptr<UiPage> const & page = popUp.getPage())
				for (std::shared_ptr<UiControl> const & control : page->getControls())
					if (control->isVisible(popUp, std::string()))
						seen.controls.push_back(control->getPageRectangle());
			seePlayer(window, seen);
		}

		// The world view's frame, seen from the game camera.
		static void seeWorld(Window & window, FocusFrameSeen & seen)
		{
			std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
			seen.picture = readBackPicture(cms_width, cms_height);
			seen.popUpVisible = hudOf(window).isConversationPopupVisible();
			if (auto const * const camera = dynamic_cast<Camera const *>(session->getCamera().get()))
				seen.view = FrustumProjection::of(*camera->getFrustum());
			seePlayer(window, seen);
		}

		static void seePlayer(Window & window, FocusFrameSeen & seen)
		{
			std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
			GraphicsWorld * const world = session->getGraphics().getGraphicsWorld();
			ObjectNotification const * const notification = world ? world->getObjectNotification() : nullptr;
			std::shared_ptr<Object> const & player = session->getPlayer();
			seen.playerNotified = notification && player && player->hasNotification(notification);
			for (int i = 0; player && i < player->getNumberOfChildObjects(); ++i)
				if (std::shared_ptr<Object> const child = player->getChildObject(i))
					seen.playerNotified = seen.playerNotified && child->hasNotification(notification);
		}

		// The red of a body in the 5 × 5 square around the point's projection; -1 when the point
		// is not in view.
		static int redAround(FocusFrameSeen const & seen, Vector const & point_w)
		{
			return countAround(*seen.picture, *seen.view, point_w, rgbOfArgb(SampleKitFiles::cms_bodyBox.color));
		}

		// Whether the point's projection lies clear of the page's visible controls.
		static bool isClearOfControls(FocusFrameSeen const & seen, Vector const & point_w)
		{
			std::optional<PixelRect> const pixel = seen.view->projectToPixel(point_w);
			if (!pixel)
				return false;
			for (IntRectangle const & control : seen.controls)
				if (pixel->x + 2 >= control.getX0() && pixel->x - 2 <= control.getX1() && pixel->y + 2 >= control.getY0() && pixel->y - 2 <= control.getY1())
					return false;
			return true;
		}

		FocusFrameSeen m_focus;
		FocusFrameSeen m_world;
	};
}

TEST_F(RoadConversationOnGlTest, theFocusViewShowsTheWorldFromTheTalkersHeadWithoutThePlayerAndTheWorldViewShowsThePlayerAgain)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &openFocusedConversation);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	// A tap on the bystander's middle.
	tapOnceThere(road, cs_bystanderId, cms_bystanderPosition);
	road.run("ClientGameServerWindow", [](Window &) {}, [](Window & window) { return hudOf(window).isConversationPopupVisible(); });
	// The pop-up shown at two frames running: the second frame's picture is the pop-up's.
	road.run("ClientGameServerWindow", [this](Window & window) { seeFocus(window, m_focus); }, [frames = 0](Window & window) mutable {
		frames = hudOf(window).isConversationPopupVisible() ? frames + 1 : 0;
		return frames == 3;
	});
	// Closed; the display hides it after its delay, on the injected clock.
	road.run("ClientGameServerWindow", [](Window & window) { hudOf(window).getConversationPopupWindow().processUiEvent(CrcString("conversationPopup|Exit"), 1.0f); });
	road.run("ClientGameServerWindow", [](Window &) {}, [this](Window & window) {
		m_clock.advanceSeconds(0.1);
		return !hudOf(window).isConversationPopupVisible();
	}, 30);
	road.run("ClientGameServerWindow", [this](Window & window) { seeWorld(window, m_world); }, [frames = 0](Window & window) mutable {
		frames = hudOf(window).isConversationPopupVisible() ? 0 : frames + 1;
		return frames == 3;
	});
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(m_focus.picture && m_focus.view && m_world.picture && m_world.view);
	EXPECT_TRUE(m_focus.popUpVisible);
	EXPECT_FALSE(m_world.popUpVisible);

	Vector const player_w = bodyOf(Vector::zero);
	Vector const bystander_w = bodyOf(vectorOf(cms_bystanderPosition));
	// From the talker's head: the bystander's body, and nothing of the player's where it stands.
	ASSERT_TRUE(isClearOfControls(m_focus, player_w));
	ASSERT_TRUE(isClearOfControls(m_focus, bystander_w));
	EXPECT_EQ(redAround(m_focus, bystander_w), 25);
	EXPECT_EQ(redAround(m_focus, player_w), 0);
	// The view is the head's: the talker's own body is behind it.
	EXPECT_EQ(redAround(m_focus, bodyOf(vectorOf(cms_focusTalkerPosition))), -1);
	EXPECT_TRUE(m_focus.playerNotified);

	// The world view: the player's body again.
	EXPECT_EQ(redAround(m_world, player_w), 25);
	EXPECT_TRUE(m_world.playerNotified);
}
