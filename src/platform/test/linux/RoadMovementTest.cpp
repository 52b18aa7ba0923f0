// The road on from the world's first frame: the player steers with the virtual joystick and
// with an arrow key, and the zone server receives the movement.
#include "RoadTestFixture.h"

#include "shared/core/GameSettings.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MotionMessages.h"
#include "shared/message/ZoneMessages.h"

#include "opengl_ff/OpenGl_FF.h"

#include "clientTestSupport/SurfacelessGl.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace RoadTestNamespace;

namespace RoadMovementTestNamespace
{
	// A tenth of a second of the injected clock per frame while the player steers: twelve
	// frames hold the input for 1.2 s.
	double const cms_frameSeconds = 0.1;
	int const cms_heldFrames = 12;

	template <typename Message>
	Message decode(WireFrame const & frame)
	{
		MessageReader reader("road", frame.payload.data(), frame.payload.size());
		return Message(reader);
	}

	class RoadMovementTest : public RoadTest
	{
	protected:
		// After the world's first frame: the input that steers, then frames of the injected
		// clock until the steering has ended and its stop has gone.
		void steer(RoadDriver & road, std::function<void(ClientGameServerWindow &, uint32)> const & start, std::function<void(ClientGameServerWindow &, uint32)> const & end)
		{
			road.run("ClientGameServerWindow", [&road, start](Window & window) { start(static_cast<ClientGameServerWindow &>(window), road.getFrame()); });
			road.run("ClientGameServerWindow", [&road, end](Window & window) { end(static_cast<ClientGameServerWindow &>(window), road.getFrame()); }, [this, frames = 0](Window &) mutable {
				m_clock.advanceSeconds(cms_frameSeconds);
				return ++frames == cms_heldFrames;
			});
			road.run("ClientGameServerWindow", [this](Window & window) {
				std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer();
				if (player)
					m_standing = player->getPosition_w();
			}, [this, frames = 0](Window &) mutable {
				m_clock.advanceSeconds(cms_frameSeconds);
				return ++frames == 8;
			});
		}

		// Into the world, the steering, and out; then what the zone server heard.
		void walk(std::function<void(ClientGameServerWindow &, uint32)> const & start, std::function<void(ClientGameServerWindow &, uint32)> const & end)
		{
			TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
			ServerScript login(m_server, &m_patch, m_zone, &enterWorld);
			RoadDriver road(m_input, m_errors);
			std::vector<std::pair<std::string, int32>> clusters;
			WorldSeen world;
			signInToTheWorld(road, clusters, world);
			steer(road, start, end);
			EXPECT_EQ(runRoad(road, web.getPort()), 0);
			login.thread.join();
			web.finish();
			ASSERT_TRUE(road.isFinished());
			expectTheMovement(login);
		}

		// The frames of the player's steering: "SetBusy" (not busy) first, then motions towards
		// +z (up the screen, the camera's yaw being 0), the last one the stop where the player stands.
		void expectTheMovement(ServerScript const & login)
		{
			std::vector<WireFrame> relevant;
			for (WireFrame const & frame : login.zoneFramesAfterWhole)
				if (frame.type == wireTypeId("SetBusy") || frame.type == wireTypeId("MotionSimple"))
					relevant.push_back(frame);
			ASSERT_GE(relevant.size(), 3u);
			ASSERT_EQ(relevant[0].type, wireTypeId("SetBusy"));
			SetBusyMessage const notBusy = decode<SetBusyMessage>(relevant[0]);
			EXPECT_EQ(notBusy.getNetworkId(), cs_playerId);
			EXPECT_FALSE(notBusy.getBusy());
			// Leaving the world reports the player busy again; the motions come before.
			size_t const last = relevant.back().type == wireTypeId("SetBusy") ? relevant.size() - 2 : relevant.size() - 1;
			ASSERT_GE(last, 2u);
			for (size_t i = 1; i <= last; ++i)
			{
				ASSERT_EQ(relevant[i].type, wireTypeId("MotionSimple")) << i;
				MotionSimpleMessage const motion = decode<MotionSimpleMessage>(relevant[i]);
				EXPECT_EQ(motion.getObjectId(), cs_playerId) << i;
				if (i < last)
				{
					EXPECT_GT(motion.getFacingPoint().y, motion.getPoint().y) << i;
					EXPECT_GT(motion.getPoint().y, 0.0f) << i;
					EXPECT_NEAR(motion.getPoint().x, 0.0f, 0.3f) << i;
				}
			}
			MotionSimpleMessage const stop = decode<MotionSimpleMessage>(relevant[last]);
			EXPECT_NEAR(stop.getPoint().x, m_standing.x, 0.05f);
			EXPECT_NEAR(stop.getPoint().y, m_standing.z, 0.05f);
			// The player went up the screen.
			EXPECT_GT(m_standing.z, 0.0f);
		}

		Vector m_standing;
	};
}

namespace RoadMovementTestNamespace
{
	int const cms_worldViewWidth = 480;
	int const cms_worldViewHeight = 320;

	// A frame of the world view read back, with where the joystick stood in it.
	struct JoystickFrameSeen
	{
		std::optional<Picture> picture;
		Vector2d centre;
		float radius = 0.0f;
		bool enabled = false;
	};

	void seeJoystickFrame(ClientGameServerWindow & window, JoystickFrameSeen & seen)
	{
		if (OpenGl_FF::getInstance() != nullptr)
			seen.picture = readBackPicture(cms_worldViewWidth, cms_worldViewHeight);
		seen.centre = window.getStaticData()->getJoystickCenter();
		seen.radius = window.getStaticData()->getJoystickOuterRadius();
		seen.enabled = window.isJoystickEnabled();
	}

	// The white pixels of the picture between 0.8 and 0.97 of the radius from the centre,
	// where the ring lies and the knob at the centre does not reach.
	int countRingPixels(JoystickFrameSeen const & seen)
	{
		int count = 0;
		int const reach = static_cast<int>(std::ceil(seen.radius));
		for (int y = std::max(static_cast<int>(seen.centre.y) - reach, 0); y <= std::min(static_cast<int>(seen.centre.y) + reach, cms_worldViewHeight - 1); ++y)
			for (int x = std::max(static_cast<int>(seen.centre.x) - reach, 0); x <= std::min(static_cast<int>(seen.centre.x) + reach, cms_worldViewWidth - 1); ++x)
			{
				float const distance = std::hypot(static_cast<float>(x) + 0.5f - seen.centre.x, static_cast<float>(y) + 0.5f - seen.centre.y);
				if (distance >= 0.8f * seen.radius && distance <= 0.97f * seen.radius && isWithinOneStep(seen.picture->at(x, y), Rgb{255, 255, 255}))
					++count;
			}
		return count;
	}

	class RoadJoystickOnGlTest : public RoadMovementTest
	{
	protected:
		void SetUp() override
		{
			RoadMovementTest::SetUp();
			m_renderer = "opengl_ff";
			m_arguments = {"--size", std::to_string(cms_worldViewWidth) + "x" + std::to_string(cms_worldViewHeight)};
		}
	};
}

using namespace RoadMovementTestNamespace;

// The kit's joystick in the running program: no ring before the touch; a touch held at the
// joystick's centre fades its ring in (full after half a second), and it fades out once lifted.
TEST_F(RoadJoystickOnGlTest, aTouchHeldInTheJoystickShowsTheKitsRingAroundTheKnobUntilItIsLifted)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterWorld);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	JoystickFrameSeen before;
	JoystickFrameSeen held;
	JoystickFrameSeen lifted;
	road.run("ClientGameServerWindow", [&](Window & window) {
		seeJoystickFrame(static_cast<ClientGameServerWindow &>(window), before);
		m_input.touches(road.getFrame() + 1, ScriptedInput::H_began, {{1, before.centre.x, before.centre.y, InputSink::TP_began}});
	});
	road.run("ClientGameServerWindow", [&](Window & window) {
		seeJoystickFrame(static_cast<ClientGameServerWindow &>(window), held);
		m_input.touches(road.getFrame() + 1, ScriptedInput::H_ended, {{1, before.centre.x, before.centre.y, InputSink::TP_ended}});
	}, afterFrames(8));
	road.run("ClientGameServerWindow", [&](Window & window) { seeJoystickFrame(static_cast<ClientGameServerWindow &>(window), lifted); }, afterFrames(8));
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	for (JoystickFrameSeen const * const seen : {&before, &held, &lifted})
	{
		ASSERT_TRUE(seen->picture.has_value());
		EXPECT_TRUE(seen->enabled);
		EXPECT_GT(seen->radius, 0.0f);
	}
	EXPECT_EQ(countRingPixels(before), 0);
	EXPECT_GT(countRingPixels(held), static_cast<int>(held.radius));
	EXPECT_EQ(countRingPixels(lifted), 0);
}

TEST_F(RoadMovementTest, aDragHeldInsideTheJoystickWalksThePlayerUpTheScreenAndTheZoneHearsItsMotionsAndTheStop)
{
	bool joystickEnabled = false;
	// Down at the joystick's centre, then up beyond its dead zone, held, and lifted there.
	float x = 0.0f;
	float y = 0.0f;
	walk([&](ClientGameServerWindow & window, uint32 const frame) {
		joystickEnabled = window.isJoystickEnabled();
		Vector2d const centre = window.getStaticData()->getJoystickCenter();
		x = centre.x;
		y = centre.y - (window.getStaticData()->getJoystickDeadZoneRadius() + window.getStaticData()->getJoystickOuterRadius()) / 2.0f;
		m_input.touches(frame + 1, ScriptedInput::H_began, {{1, centre.x, centre.y, InputSink::TP_began}});
		m_input.touches(frame + 2, ScriptedInput::H_moved, {{1, x, y, InputSink::TP_moved}});
	}, [&](ClientGameServerWindow &, uint32 const frame) {
		m_input.touches(frame + 1, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
	});
	EXPECT_TRUE(joystickEnabled);
}

TEST_F(RoadMovementTest, anArrowKeyHeldAndReleasedWalksThePlayerThroughTheKeyMap)
{
	walk([this](ClientGameServerWindow &, uint32 const frame) { m_input.keyDown(frame + 1, InputSink::GK_up); }, [this](ClientGameServerWindow &, uint32 const frame) { m_input.keyUp(frame + 1, InputSink::GK_up); });
}

