/*
 * Checks the bob property, which sways an object around the transform it had on entering the
 * world. A BOBP file holds one chunk per channel (for example "XOFF", "YOFF", "ZOFF", "YAW_",
 * "ROLL"), each with a phase, a frequency and an amplitude. On every alter each channel adds
 * amplitude * sin(phase + 2π * frequency * time) to that entry transform. Rotation amplitudes are
 * stored in degrees and held in radians. A reload reads only the chunks that are present and
 * restarts the phases. With motion properties switched off, the templates still load but no
 * property is attached.
 */
#include "ClientPropertyTestKit.h"

#include "shared/clientEffect/property/BobProperty.h"

#include "shared/core/Crc.h"
#include "shared/math/Math.h"

#include <cmath>

using namespace ClientPropertyTestKit;

namespace BobPropertyTestNamespace
{
	// The tag names the chunk. The three floats are written in the order declared here.
	struct Channel
	{
		char const * tag;
		float phase;
		float frequency;
		float amplitude;
	};

	// Writes one chunk per channel inside the version form. Channels that are not listed get no
	// chunk, and an empty vector leaves the version form empty.
	DataFileBuilder bobFile(std::vector<Channel> const & channels, char const * const version = "0000")
	{
		DataFileBuilder file;
		file.form("BOBP").form(version);
		for (Channel const & channel : channels)
			file.chunk(channel.tag).f32(channel.phase).f32(channel.frequency).f32(channel.amplitude).end();
		return file.end().end();
	}

	class BobPropertyTest : public ClientPropertyTest
	{
	};

	// The flag is cleared in the constructor, which gtest runs before SetUp.
	class BobPropertyOffTest : public ClientPropertyTest
	{
	protected:
		BobPropertyOffTest() { m_motionProperties = false; }
	};
}

using namespace BobPropertyTestNamespace;

TEST_F(BobPropertyTest, aYOffsetAloneSwingsTheHeightAboutTheEntryPositionWithAPeriodOfTwoSeconds)
{
	write("property/float.bob", bobFile({{"YOFF", 0.0f, 0.5f, 0.25f}}));
	std::shared_ptr<Object> const object = makeObject({"property/float.bob"});
	ASSERT_TRUE(object->getProperty(Crc::calculate("BobProperty")));
	Vector const entry(1.0f, 2.0f, 3.0f);
	object->setPosition_p(entry);
	// The object is turned before it enters the world, so the entry transform includes the yaw.
	// The K-axis check then shows that a height bob leaves the orientation alone.
	object->yaw_o(0.5f);
	Transform const entered = object->getTransform_o2p();
	object->addToWorld();

	float time = 0.0f;
	for (int frame = 1; frame <= 40; ++frame)
	{
		// Each alter returns 0.
		EXPECT_EQ(object->alter(0.05f), 0.0f);
		time += 0.05f;
		Transform const & now = object->getTransform_o2p();
		// With frequency 0.5, 2π * 0.5 * t is π * t. At frame 10, t = 0.5, so y = 2 + 0.25 *
		// sin(π/2) = 2.25.
		EXPECT_NEAR(now.getPosition().y, entry.y + 0.25f * std::sin(Math::cms_pi * time), 1.0e-4f) << "frame " << frame;
		EXPECT_FLOAT_EQ(now.getPosition().x, entry.x) << "frame " << frame;
		EXPECT_FLOAT_EQ(now.getPosition().z, entry.z) << "frame " << frame;
		EXPECT_TRUE(now.getAxisK().withinEpsilon(entered.getAxisK(), 1.0e-5f)) << "frame " << frame;
	}
	// Two seconds on, back where it entered.
	EXPECT_NEAR(object->getTransform_o2p().getPosition().y, entry.y, 1.0e-4f);

	// A change made while it bobs does not last: the next alter starts from the entry again.
	object->setPosition_p(Vector(9.0f, 9.0f, 9.0f));
	// Total time is now 2.5 s, so sin(2.5π) = 1 and y = 2.25. The position of 9 set just before is
	// replaced: x returns to the entry's 1.
	object->alter(0.5f);
	EXPECT_NEAR(object->getTransform_o2p().getPosition().y, entry.y + 0.25f, 1.0e-4f);
	EXPECT_FLOAT_EQ(object->getTransform_o2p().getPosition().x, entry.x);
}

TEST_F(BobPropertyTest, rotationAmplitudesAreDegreesInTheFileAndTurnTheObjectAboutItsOwnAxes)
{
	// Phase a quarter turn and no frequency: the sine stays 1, a steady turn of the amplitude.
	write("property/lean.bob", bobFile({{"YAW_", Math::cms_halfPi, 0.0f, 10.0f}, {"ROLL", Math::cms_halfPi, 0.0f, 90.0f}}));
	std::shared_ptr<BobPropertyTemplate const> const lean = fetchTemplate<BobPropertyTemplate>("property/lean.bob");
	// 10 degrees is stored as 0.17453292 radians and 90 degrees as π/2. A channel with no chunk
	// reads as 0.
	EXPECT_FLOAT_EQ(lean->getChannels()[BobPropertyTemplate::C_yaw].amplitude, 0.17453292f);
	EXPECT_FLOAT_EQ(lean->getChannels()[BobPropertyTemplate::C_roll].amplitude, Math::cms_halfPi);
	EXPECT_FLOAT_EQ(lean->getChannels()[BobPropertyTemplate::C_xOffset].amplitude, 0.0f);

	std::shared_ptr<Object> const object = makeObject({"property/lean.bob"});
	object->addToWorld();
	// The frequency is zero, so the elapsed time does not matter: each angle is its full
	// amplitude.
	object->alter(1.0f);
	// The yaw first, then the roll about the forward axis the yaw left: k leans 10 degrees
	// towards +x and stays, i turns a quarter up.
	Transform const & now = object->getTransform_o2p();
	float const s = std::sin(0.17453292f);
	float const c = std::cos(0.17453292f);
	EXPECT_TRUE(now.getAxisK().withinEpsilon(Vector(s, 0.0f, c), 1.0e-5f));
	EXPECT_TRUE(now.getAxisI().withinEpsilon(Vector(0.0f, 1.0f, 0.0f), 1.0e-5f));
	EXPECT_TRUE(now.getAxisJ().withinEpsilon(Vector(-c, 0.0f, s), 1.0e-5f));
	// No offset channel is present, so the position stays at the origin.
	EXPECT_EQ(now.getPosition(), Vector::zero);
}

TEST_F(BobPropertyTest, aReloadReadsTheChunksItFindsOverTheOthersAndStartsThePhasesAgain)
{
	write("property/reload.bob", bobFile({{"XOFF", 0.0f, 1.0f, 1.0f}, {"ZOFF", 0.5f, 2.0f, 3.0f}}));
	std::shared_ptr<BobPropertyTemplate const> const bob = fetchTemplate<BobPropertyTemplate>("property/reload.bob");
	std::shared_ptr<Object> const object = makeObject({"property/reload.bob"});
	object->addToWorld();
	// x = 1 * sin(0 + 2π * 1 * 0.25) = sin(π/2) = 1.
	object->alter(0.25f);
	// x: a quarter period on, sin(pi / 2).
	EXPECT_NEAR(object->getTransform_o2p().getPosition().x, 1.0f, 1.0e-5f);

	// The rewritten file has only "XOFF". The checks below show that "ZOFF" keeps the phase,
	// frequency and amplitude it was first read with.
	write("property/reload.bob", bobFile({{"XOFF", 0.0f, 0.25f, 2.0f}}));
	std::const_pointer_cast<BobPropertyTemplate>(bob)->reloadAndNotify();
	BobPropertyTemplate::Channels const & channels = bob->getChannels();
	EXPECT_FLOAT_EQ(channels[BobPropertyTemplate::C_xOffset].amplitude, 2.0f);
	EXPECT_FLOAT_EQ(channels[BobPropertyTemplate::C_xOffset].frequency, 0.25f);
	EXPECT_FLOAT_EQ(channels[BobPropertyTemplate::C_zOffset].phase, 0.5f);
	EXPECT_FLOAT_EQ(channels[BobPropertyTemplate::C_zOffset].frequency, 2.0f);
	EXPECT_FLOAT_EQ(channels[BobPropertyTemplate::C_zOffset].amplitude, 3.0f);

	// The phases start again from the template's: one second of a quarter cycle is sin(pi / 2).
	object->alter(1.0f);
	// After the reload, time starts again at 0. x = 2 * sin(2π * 0.25 * 1) = 2, and z = 3 *
	// sin(0.5 + 4π), which is about 1.44.
	EXPECT_NEAR(object->getTransform_o2p().getPosition().x, 2.0f, 1.0e-5f);
	EXPECT_NEAR(object->getTransform_o2p().getPosition().z, 3.0f * std::sin(0.5f + 2.0f * Math::cms_twoPi * 1.0f), 1.0e-4f);
}

TEST_F(BobPropertyOffTest, withTheInstallFlagOffTheTemplatesLoadButMakeNoProperty)
{
	write("property/off.bob", bobFile({{"YOFF", 0.0f, 1.0f, 1.0f}}));
	std::shared_ptr<Object> const object = makeObject({"property/off.bob"});
	// The object has no property at all, yet the template read its channel.
	EXPECT_EQ(object->getNumberOfProperties(), 0);
	EXPECT_FLOAT_EQ(fetchTemplate<BobPropertyTemplate>("property/off.bob")->getChannels()[BobPropertyTemplate::C_yOffset].frequency, 1.0f);

	write("property/future.bob", bobFile({}, "0001"));
	// An empty channel list is enough: the version tag alone decides the fatal report.
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/future.bob")), "[property/future.bob] unknown version tag 0001");
}
