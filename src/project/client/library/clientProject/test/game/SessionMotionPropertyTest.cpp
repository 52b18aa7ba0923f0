// The motion property in the session: a walker made from the zone server's "CreateObject"
// (its template names a motion template file by name) takes its two multipliers from the
// baselines, fenced and not, and walks the path a following "MotionSimple" gives it.
#include "InitializedSessionFixture.h"

#include "shared/motion/MotionProperty.h"
#include "shared/motion/MotionPropertyTemplate.h"

#include "shared/core/Os.h"

using namespace SessionTestKitNamespace;

namespace SessionMotionPropertyTestNamespace
{
	class SessionMotionPropertyTest : public InitializedSessionFixture
	{
	protected:
		void SetUp() override
		{
			// Written first: the zone's handlers know templates by the CRCs of the files there
			// at the start. Speed 4, half a turn a second.
			DataFileBuilder motion;
			motion.form("CMOT").chunk("0001").f32(4.0f).f32(180.0f).f32(0.5f).end().end();
			m_data.writeFile("property/motion/runner.mpc", motion.toIff());
			DataFileBuilder runner;
			runner.form("OBJT").form("0003").form("PROP").form("NAME").chunk("DATA").str("property/motion/runner.mpc").end().end().end().end().end();
			m_data.writeFile("object/runner.obt", runner.toIff());
			InitializedSessionFixture::SetUp();
			MotionPropertyTemplate::install();
		}

		void TearDown() override
		{
			Property::setBaselineFencing(false);
			InitializedSessionFixture::TearDown();
		}

		void frame(float const elapsedSeconds)
		{
			Os::incrementFrameNumber();
			m_model->alterWorld(elapsedSeconds);
		}
	};
}

using namespace SessionMotionPropertyTestNamespace;

TEST_F(SessionMotionPropertyTest, aCreatedWalkerTakesItsMultipliersFromTheBaselinesAndWalksTheServersPath)
{
	TestDynamicData & model = makeModel();
	model.initialize(makeGameData());
	connect();
	for (bool const fencing : {false, true})
	{
		uint32 const id = fencing ? 31 : 30;
		Property::setBaselineFencing(fencing);
		serverCreates(id, "object/runner.obt", Vector(1.0f, 0.0f, 2.0f), BaselinesBuilder(fencing).property("MotionProperty", WireBuilder().f32(1.5f).f32(0.5f).bytes()).bytes());
		std::shared_ptr<Object> const runner = m_model->getObjectById(id);
		ASSERT_TRUE(runner);
		MotionProperty const * const motion = dynamic_cast<MotionProperty const *>(runner->getProperty(MotionProperty::getClassPropertyId()).get());
		ASSERT_NE(motion, nullptr);
		EXPECT_EQ(motion->getSpeedMultiplier(), 1.5f);
		EXPECT_EQ(motion->getTurnRateMultiplier(), 0.5f);
		EXPECT_EQ(GetSpeedQuery::ask(*runner, -1.0f), 6.0f);
		EXPECT_EQ(GetDestinationQuery::ask(*runner, Vector2d()), Vector2d(1.0f, 2.0f));

		// To (1, 8) straight ahead, facing (1, 16) (half floats 0x3C00 and 0x4C00): 1.5 units a
		// quarter second.
		serverSends("MotionSimple", WireBuilder().u32(id).f32(1.0f).f32(8.0f).u16(0x3C00).u16(0x4C00).bytes(),
			[&] { return motion->getMotionPath().back() == Vector2d(1.0f, 8.0f); });
		for (float const z : {3.5f, 5.0f, 6.5f, 8.0f, 8.0f})
		{
			frame(0.25f);
			EXPECT_NEAR(runner->getPosition_w().z, z, 1.0e-5f) << (fencing ? "fenced" : "unfenced");
			EXPECT_EQ(runner->getPosition_w().x, 1.0f);
		}
		EXPECT_FALSE(motion->isMoving());
	}
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}
