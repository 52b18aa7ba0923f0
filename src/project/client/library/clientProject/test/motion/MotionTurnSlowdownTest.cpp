// The motion property's walk slowed by the turn still to make, by the shared configuration's
// start angle, end angle and end factor, read from a configuration file written by hand.
#include "shared/core/SharedGameConfig.h"
#include "shared/motion/MotionEvents.h"
#include "shared/motion/MotionPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"

#include "clientTestSupport/SharedGameConfigKit.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MotionTurnSlowdownTestNamespace
{
	struct Case
	{
		float startDegrees;
		float endDegrees;
		float endFactor;
		// How far the point walked to lies off the object's heading.
		float turnDegrees;
		float factor;
	};

	class MotionTurnSlowdownTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Speed 4; turning so fast that the whole turn is made in any frame.
			DataFileBuilder walker;
			walker.form("CMOT").chunk("0001").f32(4.0f).f32(100000.0f).f32(0.5f).end().end();
			m_kit.writeFile("property/motion/turner.mpc", walker.toIff());
			m_kit.installEngine();
			MotionPropertyTemplate::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// How far an object facing +z walks in a tenth of a second toward a point ten units
		// away, that many degrees to its right.
		float walkToward(float const turnDegrees)
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->addProperty(PropertyTemplateList::fetch(CrcString("property/motion/turner.mpc"))->createProperty(*object));
			object->addToWorld();
			float const turn = Math::degreesToRadians(turnDegrees);
			Vector2d const point(10.0f * std::sin(turn), 10.0f * std::cos(turn));
			SetMotionPathEvent::fire(*object, MotionPath{point}, point);
			object->alter(0.1f);
			float const walked = object->getPosition_w().magnitude();
			object->removeFromWorld();
			return walked;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace MotionTurnSlowdownTestNamespace;

TEST_F(MotionTurnSlowdownTest, theWalkSlowsLinearlyBetweenTheAnglesAndStepsWhereTheyAreEqual)
{
	Case const cases[] = {
		// Full speed up to the start angle, the end factor from the end angle on.
		{30.0f, 90.0f, 0.25f, 0.0f, 1.0f},
		{30.0f, 90.0f, 0.25f, 30.0f, 1.0f},
		{30.0f, 90.0f, 0.25f, 60.0f, 0.625f},
		{30.0f, 90.0f, 0.25f, 90.0f, 0.25f},
		{30.0f, 90.0f, 0.25f, 150.0f, 0.25f},
		// Equal angles leave no span to divide by: the factor steps at the start angle.
		{60.0f, 60.0f, 0.5f, 59.0f, 1.0f},
		{60.0f, 60.0f, 0.5f, 60.5f, 0.5f},
		{60.0f, 60.0f, 0.5f, 120.0f, 0.5f},
		// And so when the end angle lies below the start angle.
		{60.0f, 20.0f, 0.5f, 40.0f, 1.0f},
		{60.0f, 20.0f, 0.5f, 70.0f, 0.5f},
	};
	for (Case const & c : cases)
	{
		SharedGameConfigKit().set(SharedGameConfigKit::cms_turnSlowdownStartAngle, c.startDegrees).set(SharedGameConfigKit::cms_turnSlowdownEndAngle, c.endDegrees)
			.set(SharedGameConfigKit::cms_turnSlowdownSpeedFactor, c.endFactor).load(m_kit);
		ASSERT_FLOAT_EQ(SharedGameConfig::getTurnSlowdownMinimumAngle(), Math::degreesToRadians(c.startDegrees));
		EXPECT_NEAR(walkToward(c.turnDegrees), 0.4f * c.factor, 1.0e-4f) << c.startDegrees << " to " << c.endDegrees << ", turn " << c.turnDegrees;
	}
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}
