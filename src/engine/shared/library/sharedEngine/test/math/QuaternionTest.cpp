/*
 * Checks Quaternion's conversion from axes and back, that its axes are the columns of its
 * rotation, the order of its products, the directions of its local yaw, pitch and roll, and
 * getRotationBetween. The first test uses branchOf to confirm that its cases reach each of the
 * four constructions of the axes-to-quaternion conversion. It then round-trips each case both
 * ways. Quaternions are compared with sameRotation wherever the conversion may return the negated
 * quaternion.
 */
#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"

#include "MathTestSupport.h"

#include <cmath>

namespace QuaternionTestNamespace
{
	// Which of the four constructions the axes take, by the conditions that choose them.
	int branchOf(Vector const & i, Vector const & j, Vector const & k)
	{
		// The sum is the trace of the rotation. The positive threshold sends a trace of exactly 0,
		// the diagonal third turn with all three diagonal entries 0, past this branch and on to
		// branch 4.
		if (i.x + j.y + k.z > 1e-7f)
			return 1;
		// Ties fall through, so x is chosen only when it is strictly the largest diagonal entry.
		if (i.x > j.y && i.x > k.z)
			return 2;
		if (j.y > k.z)
			return 3;
		return 4;
	}

	Vector normalized(Vector v)
	{
		// The bool result of normalize is dropped. Every caller here passes a vector long enough
		// to normalize.
		static_cast<void>(v.normalize());
		return v;
	}
}

using namespace QuaternionTestNamespace;

TEST(Quaternion, axesToQuaternionAndBackThroughEveryBranch)
{
	// sqrt(0.5) is both cos and sin of pi/4, so (0, s, 0, s) is a quarter turn about y.
	float const s = std::sqrt(0.5f);
	struct Case
	{
		char const * name;
		Quaternion rotation;
		int branch;
	};
	// Half turns have w = 0 and a trace of -1. The diagonal entry of their own axis is 1 and the
	// other two are -1. For example, half pitch gives i.x = 1 and j.y = k.z = -1, which is branch
	// 2.
	Case const cases[] = {
		{"identity", Quaternion(), 1},
		{"quarter yaw", Quaternion(0.0f, s, 0.0f, s), 1},
		{"quarter pitch", Quaternion(s, 0.0f, 0.0f, s), 1},
		{"quarter roll", Quaternion(0.0f, 0.0f, s, s), 1},
		{"half pitch", Quaternion(1.0f, 0.0f, 0.0f, 0.0f), 2},
		{"nearly half turn about a mostly-x axis", Quaternion::fromAxisAngle(normalized(Vector(1.0f, 0.2f, 0.1f)), 3.0f), 2},
		{"half yaw", Quaternion(0.0f, 1.0f, 0.0f, 0.0f), 3},
		{"nearly half turn about a mostly-y axis", Quaternion::fromAxisAngle(normalized(Vector(0.1f, -1.0f, 0.3f)), 2.9f), 3},
		{"half roll", Quaternion(0.0f, 0.0f, 1.0f, 0.0f), 4},
		{"nearly half turn about a mostly-z axis", Quaternion::fromAxisAngle(normalized(Vector(-0.2f, 0.1f, 1.0f)), -3.0f), 4},
		{"third turn about the diagonal: trace exactly 0", Quaternion(0.5f, 0.5f, 0.5f, 0.5f), 4},
	};
	for (Case const & c : cases)
	{
		Vector i;
		Vector j;
		Vector k;
		// getAxes writes the three columns into its reference arguments.
		c.rotation.getAxes(i, j, k);
		EXPECT_EQ(branchOf(i, j, k), c.branch) << c.name;
		Quaternion const back(i, j, k);
		// back may come out as the negated quaternion, so plain equality would be too strict.
		EXPECT_TRUE(sameRotation(back, c.rotation, 1e-6f)) << c.name;

		Vector i2;
		Vector j2;
		Vector k2;
		back.getAxes(i2, j2, k2);
		// The second leg checks that the rebuilt quaternion gives the first axes back.
		EXPECT_TRUE(vectorNear(i2, i, 1e-6f)) << c.name;
		EXPECT_TRUE(vectorNear(j2, j, 1e-6f)) << c.name;
		EXPECT_TRUE(vectorNear(k2, k, 1e-6f)) << c.name;
	}

	// The half yaw comes out of the third construction as exactly (0, 1, 0, 0).
	Quaternion const halfYaw(Vector(-1.0f, 0.0f, 0.0f), Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 0.0f, -1.0f));
	// These axes give trace -1, then i.x = -1 is not the largest, then j.y = 1 > k.z = -1, which
	// picks branch 3. EXPECT_EQ makes the match exact.
	EXPECT_EQ(halfYaw, Quaternion(0.0f, 1.0f, 0.0f, 0.0f));
}

TEST(Quaternion, axesAreTheColumnsOfTheRotationAndRotateVectorAgrees)
{
	Quaternion const q = Quaternion::fromAxisAngle(normalized(Vector(0.3f, -0.5f, 0.8f)), 1.1f);
	Vector const v(2.0f, -1.0f, 0.5f);
	// Rotating v must equal the axes weighted by v's components.
	Vector const byAxes = q.getAxisI() * v.x + q.getAxisJ() * v.y + q.getAxisK() * v.z;
	EXPECT_TRUE(vectorNear(q.rotateVector(v), byAxes, 1e-5f));
	EXPECT_TRUE(vectorNear(q.rotateVector(Vector::unitY), q.getAxisJ(), 1e-6f));
}

TEST(Quaternion, productAppliesTheRightHandSideFirst)
{
	Quaternion const a = Quaternion::fromAxisAngle(Vector::unitY, 0.7f);
	Quaternion const b = Quaternion::fromAxisAngle(Vector::unitX, -0.4f);
	Vector const v(0.2f, 1.0f, -3.0f);
	// (a * b) applied to v equals b applied first and then a.
	EXPECT_TRUE(vectorNear((a * b).rotateVector(v), a.rotateVector(b.rotateVector(v)), 1e-5f));
}

TEST(Quaternion, yawPitchAndRollTurnTheLocalAxesTheRightWay)
{
	Quaternion yaw;
	yaw.yaw(Math::cms_halfPi);
	EXPECT_TRUE(vectorNear(yaw.getAxisK(), Vector::unitX, 1e-6f)) << "a positive yaw turns k towards i";
	Quaternion pitch;
	pitch.pitch(Math::cms_halfPi);
	EXPECT_TRUE(vectorNear(pitch.getAxisK(), -Vector::unitY, 1e-6f)) << "a positive pitch turns k towards -j";
	Quaternion roll;
	roll.roll(Math::cms_halfPi);
	EXPECT_TRUE(vectorNear(roll.getAxisI(), Vector::unitY, 1e-6f)) << "a positive roll turns i towards j";

	// rotate() turns about an axis of the already rotated frame.
	Quaternion q;
	// The pitch turns about the local i, which the yaw has moved to (0, 0, -1). A pitch about the
	// world x would have left k, then along x, where it was.
	q.yaw(Math::cms_halfPi);
	q.pitch(Math::cms_halfPi);
	EXPECT_TRUE(vectorNear(q.getAxisK(), -Vector::unitY, 1e-6f));
	EXPECT_TRUE(vectorNear(q.getAxisJ(), Vector::unitX, 1e-6f));
}

TEST(Quaternion, rotationBetweenDirections)
{
	// Opposite directions turn by pi about the perpendicular of from.
	Quaternion const opposite = Quaternion::getRotationBetween(Vector(0.0f, 0.0f, 1.0f), Vector(0.0f, 0.0f, -1.0f), 10.0f);
	// maxAngle 10 is above pi, so the opposite case is not limited.
	EXPECT_TRUE(sameRotation(opposite, Quaternion::fromAxisAngle(Vector(-1.0f, 0.0f, 0.0f), Math::cms_pi), 1e-6f));
	EXPECT_TRUE(vectorNear(opposite.rotateVector(Vector::unitZ), -Vector::unitZ, 1e-6f));

	// Limited by maxAngle: exactly 0.5 of the quarter turn.
	Quaternion const limited = Quaternion::getRotationBetween(Vector(1.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 3.0f), 0.5f);
	// From x to +z is a quarter turn, and the second vector need not be unit length. The turn is
	// cut to 0.5, and the angle is read back as 2·acos(w).
	EXPECT_NEAR(2.0f * std::acos(limited.w), 0.5f, 1e-5f);
	EXPECT_TRUE(vectorNear(limited.rotateVector(Vector::unitX), Vector(std::cos(0.5f), 0.0f, std::sin(0.5f)), 1e-6f));

	Quaternion const full = Quaternion::getRotationBetween(Vector(1.0f, 2.0f, 3.0f), Vector(-2.0f, 0.5f, 1.0f), 10.0f);
	// The inputs are not unit length, so the rotated direction is compared with normalized copies.
	EXPECT_TRUE(vectorNear(full.rotateVector(normalized(Vector(1.0f, 2.0f, 3.0f))), normalized(Vector(-2.0f, 0.5f, 1.0f)), 1e-5f));

	// Parallel inputs of different lengths, and a zero from vector, both give exactly the
	// identity.
	EXPECT_EQ(Quaternion::getRotationBetween(Vector::unitY, Vector(0.0f, 5.0f, 0.0f), 1.0f), Quaternion::identity);
	EXPECT_EQ(Quaternion::getRotationBetween(Vector::zero, Vector::unitX, 1.0f), Quaternion::identity);

	// Straight down to straight up: still a half turn, about some horizontal axis.
	Quaternion const flip = Quaternion::getRotationBetween(-Vector::unitY, Vector::unitY, 10.0f);
	// Only the mapping of -y onto y is checked, because the horizontal axis of the half turn is
	// not pinned.
	EXPECT_TRUE(vectorNear(flip.rotateVector(-Vector::unitY), Vector::unitY, 1e-6f));
}
