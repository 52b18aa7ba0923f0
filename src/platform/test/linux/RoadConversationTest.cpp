// The road on to conversations: in a dungeon of the kit's default template the zone server
// creates a talker ahead of the player (the sample character with the kit giver's conversation
// and a target box). A tap on it sends "ConversationStartMessage"; the server answers with the
// conversation's line and both responses, which the conversation pop-up shows over the world;
// a tap on the second response's button sends "ConversationPlayerResponseMessage", and the
// pop-up asks the heads-up display to close it, which hides it after its delay.
#include "RoadTestFixture.h"

#include "shared/graphics/Camera.h"
#include "shared/math/IntRectangle.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/ConversationPopupWindow.h"
#include "shared/window/HudWindow.h"

#include "clientTestSupport/FrustumProjection.h"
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
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		tree.chunk("APPR").i8(0).str(SampleKitFiles::cms_characterAppearanceName).end();
		tree.form("PROP");
		for (char const * const name : {SampleKitFiles::cms_npcConversationName, ClientPropertyKitFiles::cms_defaultTargetTemplateName})
			tree.form("NAME").chunk("DATA").str(name).end().end();
		tree.end().end().end();
		return tree.toIff();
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
			ZoneFrames::createObject(cs_talkerId, wireTypeId(cms_talkerTemplate), cms_talkerPosition[0], cms_talkerPosition[1], cms_talkerPosition[2], 3, std::string())};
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
	road.run("ClientGameServerWindow", [](Window &) {}, [](Window & window) {
		return static_cast<ClientGameServerWindow &>(window).getSession()->getObjectsById().count(cs_talkerId) != 0;
	});
	// A tap on the talker's middle.
	road.run("ClientGameServerWindow", [this, &road](Window & window) {
		std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
		auto const * const camera = dynamic_cast<Camera const *>(session->getCamera().get());
		std::optional<PixelRect> const pixel = camera ? FrustumProjection::of(*camera->getFrustum()).projectToPixel(Vector(cms_talkerPosition[0], 1.0f, cms_talkerPosition[2])) : std::nullopt;
		ASSERT_TRUE(pixel);
		tapAtPoint(road, static_cast<float>(pixel->x) + 0.5f, static_cast<float>(pixel->y) + 0.5f);
	});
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
