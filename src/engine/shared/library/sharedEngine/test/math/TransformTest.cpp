/*
 * Checks Transform construction, local-to-parent point mapping, multiply and multiplyInverse,
 * conversion to and from quaternions, local rotations, setLookDirection, interpolate and isValid.
 * RandomTransforms draws seeded unit rotations and positions, so the property tests repeat the
 * same cases on every run. The "seed step" in a failure names the failing case. The tests use
 * ASSERT, so a property test stops at its first failing step.
 */
#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"

#include "MathTestSupport.h"

#include <cmath>
#include <random>
#include <vector>

namespace TransformTestNamespace
{
	// Tolerances of the randomised properties: axes are unit vectors, positions reach 1000.
	float const cms_axisTolerance = 1e-5f;
	// Positions reach 1000 in each coordinate, so a relative float error that is fine on a unit
	// axis shows up roughly a thousand times larger on a position.
	float const cms_positionTolerance = 1e-3f;
	int const cms_numberOfSeededTransforms = 2000;

	class RandomTransforms
	{
	public:
		// mt19937 is fully specified by the standard, but the distributions are not. The sequence
		// therefore repeats for a seed on one standard library.
		explicit RandomTransforms(uint32 const seed) : m_random(seed) {}

		Quaternion rotation()
		{
			// Four independent normal samples scaled to unit length are spread evenly over the
			// unit quaternions.
			std::normal_distribution<float> normal;
			Quaternion q(normal(m_random), normal(m_random), normal(m_random), normal(m_random));
			float const length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
			return Quaternion(q.x / length, q.y / length, q.z / length, q.w / length);
		}

		Vector position()
		{
			std::uniform_real_distribution<float> coordinate(-1000.0f, 1000.0f);
			return Vector(coordinate(m_random), coordinate(m_random), coordinate(m_random));
		}

		Transform transform()
		{
			// The rotation is taken into a local before position() is called, because the order in
			// which constructor arguments are evaluated is unspecified. Drawing it here fixes
			// which random numbers each part receives.
			Quaternion const q = rotation();
			return Transform(position(), q);
		}

	private:
		std::mt19937 m_random;
	};

	Transform yawed(float const angle)
	{
		Transform t;
		t.yaw_l(angle);
		return t;
	}
}

using namespace TransformTestNamespace;

TEST(Transform, identityAndConstruction)
{
	// An epsilon of 0 makes these comparisons exact.
	EXPECT_TRUE(transformNear(Transform::identity, Transform(), 0.0f));
	EXPECT_EQ(Transform::identity.getAxisI(), Vector::unitX);
	EXPECT_EQ(Transform::identity.getAxisK(), Vector::unitZ);
	Transform const placed(Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(placed.getPosition(), Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(placed.getAxisJ(), Vector::unitY);
}

TEST(Transform, mapsLocalPointsThroughItsAxes)
{
	Transform t;
	// Local i is parent -z, j is parent y and k is parent x. So (1, 2, 3) maps to (0,0,-1)·1 +
	// (0,1,0)·2 + (1,0,0)·3 = (3, 2, -1), and adding the position gives (13, 22, 29).
	t.setAxes(Vector(0.0f, 0.0f, -1.0f), Vector::unitY, Vector::unitX);
	t.setPosition(Vector(10.0f, 20.0f, 30.0f));
	EXPECT_EQ(t.rotateTranslate_l2p(Vector(1.0f, 2.0f, 3.0f)), Vector(13.0f, 22.0f, 29.0f));
	EXPECT_EQ(t.rotate_l2p(Vector(1.0f, 2.0f, 3.0f)), Vector(3.0f, 2.0f, -1.0f));
	// The inverse subtracts the position and then takes the dot product with each axis, undoing
	// the mapping above exactly.
	EXPECT_EQ(t.rotateTranslate_p2l(Vector(13.0f, 22.0f, 29.0f)), Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(t.rotate_p2l(Vector(3.0f, 2.0f, -1.0f)), Vector(1.0f, 2.0f, 3.0f));

	std::vector<Vector> points = {Vector(1.0f, 2.0f, 3.0f), Vector(0.0f, 0.0f, 0.0f), Vector(-1.0f, 0.5f, 2.0f)};
	std::vector<Vector> const original = points;
	// The array form works in place and must match the single-point form for each entry.
	t.rotateTranslate_l2p(points.data(), static_cast<int>(points.size()));
	for (size_t n = 0; n < points.size(); ++n)
		EXPECT_EQ(points[n], t.rotateTranslate_l2p(original[n]));

	// move_l goes along local k, which is parent x, so x goes from 10 to 11. move_p then goes
	// along parent z, so z goes from 30 to 31.
	t.move_l(Vector(0.0f, 0.0f, 1.0f));
	EXPECT_EQ(t.getPosition(), Vector(11.0f, 20.0f, 30.0f));
	t.move_p(Vector(0.0f, 0.0f, 1.0f));
	EXPECT_EQ(t.getPosition(), Vector(11.0f, 20.0f, 31.0f));
	// resetRotation restores the identity axes and keeps the position.
	t.resetRotation();
	EXPECT_TRUE(transformNear(t, Transform(Vector(11.0f, 20.0f, 31.0f)), 0.0f));
}

TEST(Transform, seededProperty_multiplyThenMultiplyInverseGivesBackTheOriginal)
{
	RandomTransforms random(0x5eed1234u);
	for (int n = 0; n < cms_numberOfSeededTransforms; ++n)
	{
		Transform const parent = random.transform();
		Transform const child = random.transform();
		Transform const product = parent.multiply(child);
		// parent⁻¹ · (parent · child) must give child back, within the tolerances.
		Transform const back = parent.multiplyInverse(product);
		ASSERT_TRUE(back.getPosition().withinEpsilon(child.getPosition(), cms_positionTolerance)) << "seed step " << n;
		ASSERT_TRUE(vectorNear(back.getAxisI(), child.getAxisI(), cms_axisTolerance)) << "seed step " << n;
		ASSERT_TRUE(vectorNear(back.getAxisJ(), child.getAxisJ(), cms_axisTolerance)) << "seed step " << n;
		ASSERT_TRUE(vectorNear(back.getAxisK(), child.getAxisK(), cms_axisTolerance)) << "seed step " << n;

		// The product maps a point first by child, then by parent.
		Vector const point = random.position();
		ASSERT_TRUE(vectorNear(product.rotateTranslate_l2p(point), parent.rotateTranslate_l2p(child.rotateTranslate_l2p(point)), cms_positionTolerance));
		ASSERT_TRUE(vectorNear(parent.rotateTranslate_p2l(parent.rotateTranslate_l2p(point)), point, cms_positionTolerance));
		// Multiplying by the identity must be exact.
		ASSERT_TRUE(parent.isApproximately(Transform::identity.multiply(parent), 0.0f));
	}
}

TEST(Transform, seededProperty_quaternionToAxesAndBackAgrees)
{
	RandomTransforms random(0xa11ce5u);
	for (int n = 0; n < cms_numberOfSeededTransforms; ++n)
	{
		Quaternion const q = random.rotation();
		Transform t;
		t.setRotation(q);
		// getRotation may return -q, which is the same rotation.
		ASSERT_TRUE(sameRotation(t.getRotation(), q, cms_axisTolerance)) << "seed step " << n;

		Transform again;
		again.setRotation(t.getRotation());
		// A second pass through getRotation and setRotation must reproduce the same axes.
		ASSERT_TRUE(again.isApproximately(t, cms_axisTolerance)) << "seed step " << n;

		// Products of transforms follow products of quaternions.
		Quaternion const r = random.rotation();
		Transform const product = Transform(Vector::zero, q).multiply(Transform(Vector::zero, r));
		ASSERT_TRUE(product.isApproximately(Transform(Vector::zero, q * r), cms_axisTolerance)) << "seed step " << n;
		// The tolerance is widened because the test vector has a length of about 2.3, not 1.
		ASSERT_TRUE(vectorNear(t.rotate_l2p(Vector(1.0f, -2.0f, 0.5f)), q.rotateVector(Vector(1.0f, -2.0f, 0.5f)), cms_axisTolerance * 4.0f));
	}
}

TEST(Transform, multiplyFormsAgreeAndAllowTheResultToBeAnOperand)
{
	RandomTransforms random(77u);
	std::vector<Transform> in;
	for (int n = 0; n < 5; ++n)
		in.push_back(random.transform());
	Transform const parent = random.transform();
	std::vector<Transform> out(in.size());
	// The array form writes parent.multiply(in[n]) into out[n] and must match it exactly.
	parent.multiply(in.data(), out.data(), static_cast<int>(in.size()));
	for (size_t n = 0; n < in.size(); ++n)
		EXPECT_TRUE(transformNear(out[n], parent.multiply(in[n]), 0.0f));

	Transform a = in[0];
	Transform const expected = a.multiply(in[1]);
	// The result is written into a, which is also the left operand. It must still equal the value
	// computed into a separate Transform.
	a.multiply(in[1], a);
	EXPECT_TRUE(transformNear(a, expected, 0.0f));
}

TEST(Transform, localRotationsMatchTheQuaternionOnes)
{
	float const angle = 0.6f;
	Quaternion q;
	Transform t;
	// Each local rotation is applied to both objects in the same order, so the results must agree.
	t.yaw_l(angle);
	q.yaw(angle);
	t.pitch_l(-angle);
	q.pitch(-angle);
	t.roll_l(angle * 2.0f);
	q.roll(angle * 2.0f);
	EXPECT_TRUE(t.isApproximately(Transform(Vector::zero, q), 1e-6f));

	Transform byAxis;
	// rotate_l about local y is the same turn as yaw_l.
	byAxis.rotate_l(Vector::unitY, angle);
	EXPECT_TRUE(byAxis.isApproximately(yawed(angle), 1e-6f));
}

TEST(Transform, lookDirectionPointsKAlongTheDirectionWithoutRoll)
{
	Vector const directions[] = {Vector(1.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, -1.0f), Vector(1.0f, 1.0f, 1.0f), Vector(-0.2f, -3.0f, 0.4f)};
	for (Vector direction : directions)
	{
		Transform t(Vector(5.0f, 6.0f, 7.0f));
		// The starting yaw gives the transform a rotation of its own, so the test shows that
		// setLookDirection sets the rotation from the direction alone and leaves the position
		// alone.
		t.yaw_l(1.0f);
		t.setLookDirection(direction);
		// One direction has a length of about 3, so only the copy used for comparison is
		// normalized. setLookDirection itself is given the raw vector.
		static_cast<void>(direction.normalize());
		EXPECT_TRUE(vectorNear(t.getAxisK(), direction, 1e-5f));
		// A horizontal i means the look direction adds no roll.
		EXPECT_NEAR(t.getAxisI().y, 0.0f, 1e-6f);
		EXPECT_EQ(t.getPosition(), Vector(5.0f, 6.0f, 7.0f));
	}
}

TEST(Transform, interpolateCases)
{
	Transform a(Vector(1.0f, 2.0f, 3.0f));
	a.pitch_l(0.3f);
	Transform b(Vector(5.0f, -2.0f, 3.0f));
	b.pitch_l(0.3f);
	b.yaw_l(Math::cms_halfPi);

	EXPECT_EQ(a.interpolate(b, 0.0f).getPosition(), a.getPosition());
	EXPECT_TRUE(a.interpolate(b, 0.0f).isApproximately(a, 1e-6f));
	EXPECT_TRUE(a.interpolate(b, 1.0f).isApproximately(b, 1e-5f));

	// A quarter yaw halved is an eighth.
	Transform eighth = a;
	// b differs from a by a quarter yaw, so the midpoint is an eighth yaw. The midpoint of (1, 2,
	// 3) and (5, -2, 3) is (3, 0, 3).
	eighth.yaw_l(Math::cms_pi / 4.0f);
	eighth.setPosition(Vector(3.0f, 0.0f, 3.0f));
	EXPECT_TRUE(a.interpolate(b, 0.5f).isApproximately(eighth, 1e-5f));

	// Nearly the same rotation: B's axes are taken as they are.
	Transform nearlyA = a;
	nearlyA.yaw_l(0.004f);
	nearlyA.setPosition(Vector(5.0f, 2.0f, 3.0f));
	// The position is still linear: x = 1 + 0.25 · (5 − 1) = 2.
	Transform const near = a.interpolate(nearlyA, 0.25f);
	EXPECT_EQ(near.getPosition(), Vector(2.0f, 2.0f, 3.0f));
	// With the rotations this close, the axes are copied from nearlyA exactly instead of being
	// blended.
	EXPECT_EQ(near.getAxisI(), nearlyA.getAxisI());
	EXPECT_EQ(near.getAxisK(), nearlyA.getAxisK());

	// A half turn about up: the turn is about the up axis by 180·t degrees.
	Transform const halfTurn = yawed(Math::cms_pi);
	for (float const t : {0.25f, 0.5f, 0.75f})
	{
		Transform const between = Transform::identity.interpolate(halfTurn, t);
		EXPECT_TRUE(vectorNear(between.getAxisJ(), Vector::unitY, 1e-6f)) << t;
		EXPECT_NEAR(std::acos(between.getAxisK().dot(Vector::unitZ)), Math::cms_pi * t, 1e-5f) << t;
		EXPECT_NEAR(between.getAxisK().y, 0.0f, 1e-6f) << t;
	}
}

TEST(Transform, isValidLimits)
{
	struct Case
	{
		Vector position;
		float axisScale;
		bool valid;
	};
	// Coordinates of ±5000 pass and 5000.5 fails, so the position bound is inclusive. A j axis
	// scaled by 1.004 passes, while 1.01 and 0.99 fail.
	Case const cases[] = {
		{Vector(5000.0f, -5000.0f, 0.0f), 1.0f, true},
		{Vector(5000.5f, 0.0f, 0.0f), 1.0f, false},
		{Vector(0.0f, -5000.5f, 0.0f), 1.0f, false},
		{Vector(0.0f, 0.0f, 5000.5f), 1.0f, false},
		{Vector(0.0f, 0.0f, std::nanf("")), 1.0f, false},
		{Vector::zero, 1.004f, true},
		{Vector::zero, 1.01f, false},
		{Vector::zero, 0.99f, false},
	};
	for (Case const & c : cases)
	{
		Transform t(c.position);
		t.setAxes(Vector::unitX, Vector::unitY * c.axisScale, Vector::unitZ);
		EXPECT_EQ(t.isValid(), c.valid) << c.position.x << " " << c.position.y << " " << c.position.z << " scale " << c.axisScale;
	}
	Transform nanAxis;
	// A NaN in an axis is rejected even when the position is valid.
	nanAxis.setAxes(Vector(std::nanf(""), 0.0f, 0.0f), Vector::unitY, Vector::unitZ);
	EXPECT_FALSE(nanAxis.isValid());
}
