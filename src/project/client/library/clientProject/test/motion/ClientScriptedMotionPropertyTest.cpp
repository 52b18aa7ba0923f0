// The client's scripted motion: "SMOT" bound to the client's template, whose property takes
// its start transform, elapsed time and scale from baselines written by hand, refuses a block
// shorter than its fields, keeps the earlier value of a field that is not finite and leaves
// the object where it was when finite values overflow the pose; the seeds of its fuzz target.
#include "shared/motion/ClientScriptedMotionProperty.h"
#include "shared/motion/ClientScriptedMotionPropertyTemplate.h"

#include "shared/motion/ScriptedMotionPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace ClientScriptedMotionPropertyTestNamespace
{
	// The packed rotation of the identity: the dropped w rebuilt as 1.
	uint32_t const cms_identity = 3;
	// A quarter turn about +y, (0, 0.7071, 0, 0.7071): w dropped (the higher index of the tie),
	// y's magnitude 361 of 511 in bits 12 to 20.
	uint32_t const cms_quarterYaw = 3u | (361u << 12);

	// FORM "SMOT" > FORM "0000" > six piecewise-linear curves (FORM "PLCF" > CHUNK "0001": not
	// smooth, not wrapping, the ranges, the count, the (time, value) points): x offset one unit a
	// second, the rest 0.
	std::string slideFile()
	{
		DataFileBuilder tree;
		tree.form("SMOT").form("0000");
		for (int curve = 0; curve < 6; ++curve)
		{
			float const end = curve == 0 ? 10.0f : 0.0f;
			tree.form("PLCF").chunk("0001").i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(2).f32(0.0f).f32(0.0f).f32(10.0f).f32(end).end().end();
		}
		tree.end().end();
		return tree.toIff();
	}

	// The baseline block: start position, packed rotation, elapsed seconds, scale.
	std::string baseline(float const x, float const y, float const z, uint32_t const rotation, float const elapsed, float const scale)
	{
		return WireBuilder().f32(x).f32(y).f32(z).u32(rotation).f32(elapsed).f32(scale).bytes();
	}

	class ClientScriptedMotionPropertyTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.writeFile("property/scriptedmotion/slide.mps", slideFile());
			m_kit.installEngine();
			ScriptedMotionPropertyTemplate::install();
			ClientScriptedMotionPropertyTemplate::install();
		}

		void TearDown() override
		{
			if (m_object && m_object->isInWorld())
				m_object->removeFromWorld();
			m_object.reset();
			ExitChain::run();
		}

		ClientScriptedMotionProperty & makeMover()
		{
			m_object = std::make_shared<Object>();
			std::shared_ptr<Property> const property = PropertyTemplateList::fetch(CrcString("property/scriptedmotion/slide.mps"))->createProperty(*m_object);
			m_object->addProperty(property);
			m_object->addToWorld();
			return dynamic_cast<ClientScriptedMotionProperty &>(*property);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::shared_ptr<Object> m_object;
	};
}

using namespace ClientScriptedMotionPropertyTestNamespace;

TEST_F(ClientScriptedMotionPropertyTest, aBaselineStartsTheCurvesAtItsElapsedTimeFromItsStartScaled)
{
	ClientScriptedMotionProperty & mover = makeMover();
	EXPECT_FALSE(ObjectBaselines::unpack(*m_object, baseline(1.0f, 0.0f, 2.0f, cms_identity, 2.5f, 1.0f)));
	// Not started again at 0: the curves' pose of 2.5 seconds and the frame's half second.
	m_object->alter(0.5f);
	EXPECT_EQ(mover.getTime(), 3.0f);
	EXPECT_FLOAT_EQ(m_object->getPosition_w().x, 4.0f);
	EXPECT_FLOAT_EQ(m_object->getPosition_w().z, 2.0f);

	// A second baseline starts it again, scaled, along its start's own axes: a quarter turn
	// about +y takes local +x to world -z.
	EXPECT_FALSE(ObjectBaselines::unpack(*m_object, baseline(1.0f, 0.0f, 2.0f, cms_quarterYaw, 1.0f, 2.0f)));
	m_object->alter(0.5f);
	EXPECT_EQ(mover.getTime(), 1.5f);
	EXPECT_NEAR(m_object->getPosition_w().x, 1.0f, 1e-2f);
	EXPECT_NEAR(m_object->getPosition_w().z, -1.0f, 1e-2f);
	EXPECT_NEAR(m_object->getObjectFrameK_w().x, 1.0f, 1e-2f);
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(ClientScriptedMotionPropertyTest, aFieldThatIsNotFiniteKeepsTheEarlierBaselinesValue)
{
	float const nan = std::numeric_limits<float>::quiet_NaN();
	float const infinity = std::numeric_limits<float>::infinity();
	struct Case
	{
		char const * name;
		std::string second;
		// After the second baseline and an alter of half a second.
		float time;
		float x;
		float z;
	};
	// The first baseline: from (1 0 2), 2 seconds in, scale 2.
	std::vector<Case> const cases = {
		{"all finite", baseline(0.0f, 0.0f, 5.0f, cms_identity, 1.0f, 3.0f), 1.5f, 4.5f, 5.0f},
		{"a scale that is not a number", baseline(0.0f, 0.0f, 5.0f, cms_identity, 1.0f, nan), 1.5f, 3.0f, 5.0f},
		{"an infinite scale", baseline(0.0f, 0.0f, 5.0f, cms_identity, 1.0f, infinity), 1.5f, 3.0f, 5.0f},
		{"an elapsed time that is not a number", baseline(0.0f, 0.0f, 5.0f, cms_identity, nan, 3.0f), 2.5f, 7.5f, 5.0f},
		{"a start position that is not a number, the rotation with it", baseline(nan, 0.0f, 5.0f, cms_quarterYaw, 1.0f, 3.0f), 1.5f, 5.5f, 2.0f},
		{"an infinite start height", baseline(0.0f, infinity, 5.0f, cms_identity, 1.0f, 3.0f), 1.5f, 5.5f, 2.0f},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		makeMover();
		ObjectBaselines::unpack(*m_object, baseline(1.0f, 0.0f, 2.0f, cms_identity, 2.0f, 2.0f));
		ObjectBaselines::unpack(*m_object, row.second);
		m_object->alter(0.5f);
		ClientScriptedMotionProperty const & mover = dynamic_cast<ClientScriptedMotionProperty const &>(*m_object->getProperty(ClientScriptedMotionProperty::getClassPropertyId()));
		EXPECT_EQ(mover.getTime(), row.time);
		EXPECT_FLOAT_EQ(m_object->getPosition_w().x, row.x);
		EXPECT_FLOAT_EQ(m_object->getPosition_w().y, 0.0f);
		EXPECT_FLOAT_EQ(m_object->getPosition_w().z, row.z);
		m_object->removeFromWorld();
	}
}

TEST_F(ClientScriptedMotionPropertyTest, finiteBaselinesWhosePoseOverflowsLeaveTheObjectWhereItWasWithOneWarning)
{
	struct Case
	{
		char const * name;
		std::string second;
	};
	// Every field finite, but the curves' pose overflows: the x offset reaches 10 units.
	std::vector<Case> const cases = {
		{"a huge scale", baseline(0.0f, 0.0f, 5.0f, cms_identity, 9.0f, 4.25e37f)},
		{"a far start moved further", baseline(3.0e38f, 0.0f, 0.0f, cms_identity, 1.0f, 1.0e38f)},
		{"a huge elapsed time, a large scale and a rotation that is not of unit length", baseline(0.0f, 0.0f, 0.0f, 0xFFFFFFFFu, 3.4e38f, 4.25e37f)},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		m_errors.clear();
		makeMover();
		ObjectBaselines::unpack(*m_object, baseline(1.0f, 0.0f, 2.0f, cms_identity, 2.0f, 2.0f));
		m_object->alter(0.5f);
		ASSERT_FLOAT_EQ(m_object->getPosition_w().x, 6.0f);
		EXPECT_FALSE(ObjectBaselines::unpack(*m_object, row.second));
		for (int frame = 0; frame < 3; ++frame)
			m_object->alter(0.5f);
		EXPECT_FLOAT_EQ(m_object->getPosition_w().x, 6.0f);
		EXPECT_FLOAT_EQ(m_object->getPosition_w().z, 2.0f);
		EXPECT_FLOAT_EQ(m_object->getObjectFrameK_w().z, 1.0f);
		ASSERT_EQ(m_errors.warnings().size(), 1u);
		EXPECT_NE(m_errors.warnings().front().find("not finite"), std::string::npos) << m_errors.warnings().front();

		// Sound baselines move it again.
		ObjectBaselines::unpack(*m_object, baseline(0.0f, 0.0f, 5.0f, cms_identity, 1.0f, 1.0f));
		m_object->alter(0.5f);
		EXPECT_FLOAT_EQ(m_object->getPosition_w().x, 1.5f);
		EXPECT_FLOAT_EQ(m_object->getPosition_w().z, 5.0f);
		m_object->removeFromWorld();
	}
}

TEST_F(ClientScriptedMotionPropertyTest, aBlockShorterThanItsFieldsChangesNothingWithOneWarning)
{
	// Each cut leaves out a field or part of one: none of them may read as zero.
	std::string const whole = baseline(0.0f, 0.0f, 5.0f, cms_quarterYaw, 1.0f, 3.0f);
	for (size_t const length : {size_t(0), size_t(6), size_t(12), size_t(16), size_t(20), whole.size() - 1})
	{
		SCOPED_TRACE(length);
		makeMover();
		// From (1 0 2), 2 seconds in, scale 2: x is 1 + 2 * 2.5 after half a second.
		ObjectBaselines::unpack(*m_object, baseline(1.0f, 0.0f, 2.0f, cms_identity, 2.0f, 2.0f));
		m_object->alter(0.5f);
		ASSERT_FLOAT_EQ(m_object->getPosition_w().x, 6.0f);
		m_errors.clear();
		EXPECT_TRUE(ObjectBaselines::unpack(*m_object, whole.substr(0, length)));
		m_object->alter(0.5f);
		ClientScriptedMotionProperty const & mover = dynamic_cast<ClientScriptedMotionProperty const &>(*m_object->getProperty(ClientScriptedMotionProperty::getClassPropertyId()));
		EXPECT_EQ(mover.getTime(), 3.0f);
		EXPECT_FLOAT_EQ(m_object->getPosition_w().x, 7.0f);
		EXPECT_FLOAT_EQ(m_object->getPosition_w().z, 2.0f);
		EXPECT_FLOAT_EQ(m_object->getObjectFrameK_w().z, 1.0f);
		ASSERT_EQ(m_errors.warnings().size(), 1u);
		EXPECT_NE(m_errors.warnings().front().find("read past end"), std::string::npos) << m_errors.warnings().front();
		m_object->removeFromWorld();
	}
}

// Writes the seeds of the fuzz target of the scripted motion's baselines and the obsolete
// death effect's form into QM_WRITE_CLIENT_MOTION_DEATH_CORPUS.
TEST(ClientMotionDeathFormsFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_CLIENT_MOTION_DEATH_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CLIENT_MOTION_DEATH_CORPUS not set";
	float const nan = std::numeric_limits<float>::quiet_NaN();
	float const infinity = std::numeric_limits<float>::infinity();
	auto deprecated = [](char const * const version) {
		DataFileBuilder tree;
		tree.form("DEFP").chunk(version).i8(1).end().end();
		return tree;
	};
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"baselines", '\0' + baseline(1.0f, 0.0f, 2.0f, cms_identity, 2.5f, 1.0f) + baseline(0.0f, 0.0f, 5.0f, cms_quarterYaw, 1.0f, 3.0f)},
		{"baselines-not-finite", '\0' + baseline(nan, 0.0f, 2.0f, 0xFFFFFFFFu, infinity, nan) + baseline(1.0f, -infinity, 5.0f, cms_identity, nan, 1e30f)},
		{"baselines-short", '\0' + baseline(1.0f, 0.0f, 2.0f, cms_identity, 2.5f, 1.0f).substr(0, 10)},
		{"deprecated", '\1' + deprecated("0000").toIff()},
		{"deprecated-xml", '\1' + deprecated("0000").toXml()},
		{"deprecated-newer-version", '\1' + deprecated("0001").toIff()},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
