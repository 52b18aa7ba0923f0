#include "WorldViewSessionFixture.h"

#include "shared/core/CameraTable.h"
#include "shared/math/Math.h"
#include "shared/window/GameWindow.h"

#include "testSupport/DataFileBuilder.h"

#include <cmath>
#include <string>

// The world view's camera keys and its chase camera, which turn the session's camera yaw.
namespace WorldViewCameraTestNamespace
{
	// Every zone type: the yaw free (or fixed), the chase camera's dead angle 20 degrees, its
	// full-speed angle 120 and its turn speed 90 degrees a second.
	std::string makeTurningCameraTable(bool const yawFixed)
	{
		DataFileBuilder tree;
		tree.form("CAMT").form("0000");
		for (char const * const list : {"INFV", "LINV"})
		{
			tree.form(list);
			for (int8 zoneType = 0; zoneType < 5; ++zoneType)
			{
				tree.chunk("DATA").i8(zoneType).end();
				tree.form("INFO").chunk("0000").f32(40.0f).f32(15.0f).f32(70.0f).f32(0.2f).i8(0).f32(0.0f).f32(0.5f).i8(yawFixed ? 1 : 0);
				tree.f32(12.0f).f32(6.0f).f32(20.0f).f32(0.05f).f32(0.0f).f32(1.0f).f32(0.0f).f32(0.5f).f32(200.0f).i8(0).f32(0.0f).f32(0.0f).f32(0.0f);
				tree.f32(60.0f).f32(20.0f).f32(120.0f).f32(90.0f).end().end();
			}
			tree.end();
		}
		tree.end().end();
		return tree.toIff();
	}

	class WorldViewCameraTest : public WorldViewSessionFixtureNamespace::WorldViewSessionFixture
	{
	protected:
		void TearDown() override
		{
			GameWindow::setChaseCameraEnabled(false);
			GameWindow::setCameraLocked(false);
			WorldViewSessionFixtureNamespace::WorldViewSessionFixture::TearDown();
		}

		void useCameraTable(bool const yawFixed)
		{
			m_data.writeFile("system/camera_table.xml", makeTurningCameraTable(yawFixed));
			runProjectInitializeChain();
		}

		// The yaw's change over half a second of frames.
		float turnOverHalfASecond()
		{
			m_model->setCameraYaw(0.0f);
			for (int i = 0; i < 4; ++i)
				frame();
			return m_model->getCameraYaw();
		}
	};
}

using namespace WorldViewCameraTestNamespace;

TEST_F(WorldViewCameraTest, theCameraKeysTurnAQuarterTurnASecondUnlessTheCameraIsLockedOrItsYawFixed)
{
	makePlayer();
	ClientGameServerWindow & window = open();
	float const quarter = Math::cms_halfPi * 0.5f;
	struct Case
	{
		char const * what;
		bool left;
		bool right;
		bool locked;
		bool yawFixed;
		float turn;
	};
	for (Case const & c : {Case{"left", true, false, false, false, -quarter}, Case{"right", false, true, false, false, quarter}, Case{"both", true, true, false, false, 0.0f},
			 Case{"the camera locked", true, false, true, false, 0.0f}, Case{"the yaw fixed", true, false, false, true, 0.0f}, Case{"none", false, false, false, false, 0.0f}})
	{
		SCOPED_TRACE(c.what);
		useCameraTable(c.yawFixed);
		GameWindow::setCameraLocked(c.locked);
		window.setCameraLeft(c.left);
		window.setCameraRight(c.right);
		EXPECT_NEAR(turnOverHalfASecond(), c.turn, 1e-4f);
		window.setCameraLeft(false);
		window.setCameraRight(false);
	}
}

TEST_F(WorldViewCameraTest, theChaseCameraTurnsTowardsTheSteeringByItsWeightPastTheDeadAngle)
{
	useCameraTable(false);
	makePlayer();
	ClientGameServerWindow & window = open();
	float const fullTurn = Math::cms_halfPi * 0.5f;
	struct Case
	{
		char const * what;
		bool chase;
		bool up;
		bool right;
		bool left;
		float turn;
	};
	// Steering right is 90 degrees off straight up, past half the full-speed angle: full speed.
	// Up and right is 45 degrees off: (45 - 10) / (60 - 10) of it. Straight up lies in the
	// dead angle.
	for (Case const & c : {Case{"right", true, false, true, false, fullTurn}, Case{"left", true, false, false, true, -fullTurn}, Case{"up and right", true, true, true, false, 0.7f * fullTurn},
			 Case{"straight up", true, true, false, false, 0.0f}, Case{"the chase camera off", false, false, true, false, 0.0f}})
	{
		SCOPED_TRACE(c.what);
		GameWindow::setChaseCameraEnabled(c.chase);
		window.setJoystickUp(c.up);
		window.setJoystickRight(c.right);
		window.setJoystickLeft(c.left);
		EXPECT_NEAR(turnOverHalfASecond(), c.turn, 1e-3f);
		window.setJoystickUp(false);
		window.setJoystickRight(false);
		window.setJoystickLeft(false);
		frame();
	}
}
