/*
 * Tests for the rotate property. Each test writes a "ROTP" file into the kit and builds objects
 * from it through the ClientPropertyTest fixture, then calls alter and checks the object's
 * transform against an expected turn. The tests cover four cases. A negative speed starts at the
 * object's own orientation without drawing a random number. A positive speed starts at a random
 * angle from the shared generator. A reload resets the rotation. A zero-length axis is warned
 * about once per template and turns nothing.
 */
#include "ClientPropertyTestKit.h"

#include "shared/clientEffect/property/RotateProperty.h"

#include "shared/core/Crc.h"
#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"
#include "shared/random/Random.h"

using namespace ClientPropertyTestKit;

namespace RotatePropertyTestNamespace
{
	// FORM "ROTP" > FORM version > CHUNK "DATA" holding the axis x, y and z and the speed in
	// degrees per second.
	DataFileBuilder rotateFile(Vector const & axis, float const degreesPerSecond, char const * const version = "0000")
	{
		DataFileBuilder file;
		file.form("ROTP").form(version).chunk("DATA").f32(axis.x).f32(axis.y).f32(axis.z).f32(degreesPerSecond).end();
		return file.end().end();
	}

	Transform turned(Vector const & position, Vector const & axis, float const angle)
	{
		return Transform(position, Quaternion::fromAxisAngle(axis, angle));
	}

	class RotatePropertyTest : public ClientPropertyTest
	{
	};
}

using namespace RotatePropertyTestNamespace;

TEST_F(RotatePropertyTest, aNegativeSpeedStartsWhereTheObjectIsAndTurnsAboutTheNormalisedAxis)
{
	write("property/back.rot", rotateFile(Vector(0.0f, 0.0f, 2.0f), -90.0f));
	std::shared_ptr<RotatePropertyTemplate const> const back = fetchTemplate<RotatePropertyTemplate>("property/back.rot");
	EXPECT_EQ(back->getAxis(), Vector(0.0f, 0.0f, 1.0f));
	// The axis is normalised, and -90 degrees per second is read as -pi/2 radians per second.
	EXPECT_FLOAT_EQ(back->getSpeed(), -1.5707964f);

	std::shared_ptr<Object> const object = makeObject({"property/back.rot"});
	ASSERT_TRUE(object->getProperty(Crc::calculate("RotateProperty")));
	Vector const position(1.0f, 2.0f, 3.0f);
	object->setPosition_p(position);
	object->addToWorld();
	// The seed is kept to show that the generator is not drawn for a negative speed.
	int32 const seed = Random::getSeed();
	EXPECT_EQ(object->alter(1.0f), 0.0f);
	// No random start: nothing turned in the first alter and the generator was not drawn.
	EXPECT_TRUE(object->getTransform_o2p().isApproximately(Transform(position), 1.0e-6f));
	EXPECT_EQ(Random::getSeed(), seed);
	// The first alter turned nothing. This second whole second turns -pi/2, and the half second
	// after it reaches -3pi/4.
	object->alter(1.0f);
	EXPECT_TRUE(object->getTransform_o2p().isApproximately(turned(position, Vector::unitZ, -Math::cms_halfPi), 1.0e-5f));
	object->alter(0.5f);
	EXPECT_TRUE(object->getTransform_o2p().isApproximately(turned(position, Vector::unitZ, -0.75f * Math::cms_pi), 1.0e-5f));
}

TEST_F(RotatePropertyTest, aPositiveSpeedStartsAtARandomAngleAndAReloadStartsOver)
{
	write("property/spin.rot", rotateFile(Vector(0.0f, 1.0f, 0.0f), 90.0f));
	std::shared_ptr<Object> const object = makeObject({"property/spin.rot"});
	object->addToWorld();
	// The seed is reset after drawing "start" here, so the property's own draw in the first alter
	// gives the same angle.
	Random::setSeed(1234);
	float const start = Random::random(0.0f, Math::cms_twoPi);
	Random::setSeed(1234);
	// The first alter sets only the random start; the half second adds no turn. The next second
	// adds pi/2.
	object->alter(0.5f);
	EXPECT_TRUE(object->getTransform_o2p().isApproximately(turned(Vector::zero, Vector::unitY, start), 1.0e-5f));
	object->alter(1.0f);
	EXPECT_TRUE(object->getTransform_o2p().isApproximately(turned(Vector::zero, Vector::unitY, start + Math::cms_halfPi), 1.0e-5f));

	// The template's change resets the rotation and draws a start again.
	std::shared_ptr<RotatePropertyTemplate const> const spin = fetchTemplate<RotatePropertyTemplate>("property/spin.rot");
	write("property/spin.rot", rotateFile(Vector(1.0f, 0.0f, 0.0f), 180.0f));
	// Reloading notifies the objects. Their transform goes back to identity at once, and the next
	// alter draws a new start about the new axis.
	std::const_pointer_cast<RotatePropertyTemplate>(spin)->reloadAndNotify();
	EXPECT_TRUE(object->getTransform_o2p().isApproximately(Transform::identity, 1.0e-6f));
	Random::setSeed(99);
	float const again = Random::random(0.0f, Math::cms_twoPi);
	Random::setSeed(99);
	object->alter(0.25f);
	EXPECT_TRUE(object->getTransform_o2p().isApproximately(turned(Vector::zero, Vector::unitX, again), 1.0e-5f));
}

TEST_F(RotatePropertyTest, anAxisOfNoLengthIsWarnedAboutOnceAndTurnsNothing)
{
	write("property/still.rot", rotateFile(Vector::zero, 90.0f));
	std::shared_ptr<Object> const object = makeObject({"property/still.rot"});
	// Two objects from one template still give a single warning.
	std::shared_ptr<Object> const second = makeObject({"property/still.rot"});
	EXPECT_EQ(errors.countWarningsContaining("RotatePropertyTemplate [property/still.rot]: the axis (0, 0, 0) has no direction, so nothing turns"), 1u);
	EXPECT_EQ(errors.warnings().size(), 1u);
	object->setPosition_p(Vector(0.0f, 1.0f, 0.0f));
	object->addToWorld();
	for (int frame = 0; frame < 3; ++frame)
		EXPECT_EQ(object->alter(1.0f), 0.0f);
	// A tolerance of zero means the transform is exactly as placed.
	EXPECT_TRUE(object->getTransform_o2p().isApproximately(Transform(Vector(0.0f, 1.0f, 0.0f)), 0.0f));

	// A default template spins about y at no speed.
	std::shared_ptr<RotatePropertyTemplate> const made = std::static_pointer_cast<RotatePropertyTemplate>(RotatePropertyTemplate::create());
	EXPECT_EQ(made->getAxis(), Vector::unitY);
	EXPECT_EQ(made->getSpeed(), 0.0f);
	// The property is filed under the base tag "MOTN", and an unknown file version is fatal.
	EXPECT_EQ(made->getBasePropertyTag(), makeTag("MOTN"));
	write("property/future.rot", rotateFile(Vector::unitY, 1.0f, "0001"));
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/future.rot")), "[property/future.rot] unknown version tag 0001");
}
