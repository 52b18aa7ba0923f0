/*
 * Checks the physics, physics-plane, point-field and turbulence modifier kinds on a bare particle
 * motion, on a played emitter and as read from a file. Most checks build a modifier directly, set
 * a few curves, call move or apply for one time step and compare the resulting position and
 * velocity with hand-worked values. The emitter test needs the play fixture, whose fixed seed
 * feeds the turbulence. The rest run on the engine with only the particle parts installed.
 */
#include "ParticleTestKit.h"

#include "shared/particle/PhysicsParticleModifier.h"
#include "shared/particle/PhysicsPlaneParticleModifier.h"
#include "shared/particle/PointFieldParticleModifier.h"
#include "shared/particle/TurbulenceParticleModifier.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using namespace ParticleTestKit;
using ParticleFiles::Emitter;

namespace PhysicsParticleModifierTestNamespace
{
	// Tolerance for the distance check in the point-field test below.
	float const cms_physicsNear = 0.0001f;

	// A plane that turns each crossing fully into a slide along it and keeps the full speed; in
	// the table it turns velocity (3, -4) into (5, 0).
	std::shared_ptr<PhysicsPlaneParticleModifier> slidingPlane()
	{
		std::shared_ptr<PhysicsPlaneParticleModifier> const plane = std::make_shared<PhysicsPlaneParticleModifier>();
		plane->convertToSlide = constantCurve(1.0f);
		plane->velocityScale = constantCurve(1.0f);
		return plane;
	}

	// A plane with a zero normal, which the table expects to leave the particle untouched.
	std::shared_ptr<PhysicsPlaneParticleModifier> zeroPlane()
	{
		std::shared_ptr<PhysicsPlaneParticleModifier> const plane = std::make_shared<PhysicsPlaneParticleModifier>();
		plane->plane = Plane(Vector(), -1.0f);
		return plane;
	}

	// A field that puts the particle at distance 2 with full weight, so only the direction of the
	// particle's position counts: (3, 4, 0), 5 from the origin, lands at (1.2, 1.6, 0) with its
	// velocity and acceleration cleared.
	std::shared_ptr<PointFieldParticleModifier> pinningField()
	{
		std::shared_ptr<PointFieldParticleModifier> const field = std::make_shared<PointFieldParticleModifier>();
		field->distanceByAge = constantCurve(2.0f);
		field->distanceByAgeBlend = constantCurve(1.0f);
		return field;
	}

	// One row of the table: the modifier, the step in seconds, and the motion before and after;
	// the age in after is not checked.
	struct MotionCase
	{
		char const * name;
		std::shared_ptr<ParticleModifier> modifier;
		float seconds;
		ParticleMotion before;
		ParticleMotion after;
	};
}

using namespace PhysicsParticleModifierTestNamespace;

// The physical kinds on a particle's motion: position, velocity and acceleration before and after.
TEST_F(ParticleKindTest, thePhysicalKindsMoveTheParticle)
{
	Vector const down(0.0f, -10.0f, 0.0f);
	// Plain physics over 0.1 s with gravity -10 moves x by 1·0.1 = 0.1 and y by -10·0.1²/2 =
	// -0.05, and lowers the y velocity by 1. A crossing from y 1 at -20 ends on the plane at y 0
	// and leaves at 14, which is 0.7 of 20. The slide needs 1/4 s to fall 1 at -4, so x = 3·0.25 =
	// 0.75, and the speed stays |(3, -4)| = 5.
	std::vector<MotionCase> const cases = {
		{"physics", std::make_shared<PhysicsParticleModifier>(), 0.1f, {Vector(), Vector(1.0f, 0.0f, 0.0f), down, 0.0f}, {Vector(0.1f, -0.05f, 0.0f), Vector(1.0f, -1.0f, 0.0f), down, 0.0f}},
		{"plane: a crossing bounces", std::make_shared<PhysicsPlaneParticleModifier>(), 0.1f, {Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, -20.0f, 0.0f), down, 0.0f}, {Vector(), Vector(0.0f, 14.0f, 0.0f), down, 0.0f}},
		{"plane: moving away", std::make_shared<PhysicsPlaneParticleModifier>(), 0.1f, {Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 5.0f, 0.0f), down, 0.0f}, {Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 5.0f, 0.0f), down, 0.0f}},
		{"plane: behind it, pushed on", std::make_shared<PhysicsPlaneParticleModifier>(), 0.1f, {Vector(2.0f, -1.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f), down, 0.0f}, {Vector(2.0f, 0.0f, 0.0f), Vector(0.7f, 0.0f, 0.0f), down, 0.0f}},
		{"plane: slides with the reflected speed", slidingPlane(), 1.0f, {Vector(0.0f, 1.0f, 0.0f), Vector(3.0f, -4.0f, 0.0f), down, 0.0f}, {Vector(0.75f, 0.0f, 0.0f), Vector(5.0f, 0.0f, 0.0f), down, 0.0f}},
		{"plane: a zero normal does nothing", zeroPlane(), 0.1f, {Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, -20.0f, 0.0f), down, 0.0f}, {Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, -20.0f, 0.0f), down, 0.0f}},
		{"field: pinned at distance 2", pinningField(), 0.1f, {Vector(3.0f, 4.0f, 0.0f), Vector(1.0f, 2.0f, 3.0f), down, 0.0f}, {Vector(1.2f, 1.6f, 0.0f), Vector(), Vector(), 0.0f}},
	};
	for (MotionCase const & entry : cases)
	{
		SCOPED_TRACE(entry.name);
		// A fresh particle for each row, so no state carries over between rows.
		std::unique_ptr<Particle> const particle = std::make_unique<Particle>();
		particle->position = entry.before.position;
		particle->velocity = entry.before.velocity;
		particle->acceleration = entry.before.acceleration;
		particle->age = entry.before.age;
		entry.modifier->apply(*particle, entry.seconds);
		expectNear(particle->position, entry.after.position);
		expectNear(particle->velocity, entry.after.velocity);
		expectNear(particle->acceleration, entry.after.acceleration);
	}
}

// Full randomness scatters the outgoing direction, but the direction follows from the hit point
// alone: the same position gives the same velocity and a shifted one gives another, while velocity
// scale 1 keeps the speed of 20.
TEST_F(ParticleKindTest, aScatteredBounceDependsOnlyOnTheHitPoint)
{
	PhysicsPlaneParticleModifier plane;
	plane.bounceRandomness = constantCurve(1.0f);
	plane.velocityScale = constantCurve(1.0f);
	auto const bounce = [&](Vector const & position) {
		ParticleMotion motion{position, Vector(0.0f, -20.0f, 0.0f), Vector(), 0.0f};
		// No emitter is given; the modifier works on the bare motion.
		plane.move(motion, 0.1f, nullptr);
		return motion.velocity;
	};
	Vector const first = bounce(Vector(1.0f, 1.0f, 2.0f));
	EXPECT_EQ(bounce(Vector(1.0f, 1.0f, 2.0f)), first);
	EXPECT_NE(bounce(Vector(1.5f, 1.0f, 2.0f)), first);
	EXPECT_NEAR(first.magnitude(), 20.0f, 0.001f);
	// Here the scattered velocity does not point back down through the plane.
	EXPECT_GE(first.y, 0.0f);
}

// A particle on the point goes the blend's distance in some direction.
TEST_F(ParticleKindTest, aParticleOnTheFieldsPointIsMovedInSomeDirection)
{
	PointFieldParticleModifier field;
	field.pointPosition = Vector(1.0f, 1.0f, 1.0f);
	field.distanceByAge = constantCurve(2.0f);
	field.distanceByAgeBlend = constantCurve(1.0f);
	// The particle starts exactly on the point, so there is no direction to push along; the test
	// only requires it to end 2 away and stopped.
	ParticleMotion motion{field.pointPosition, Vector(1.0f, 0.0f, 0.0f), Vector(), 0.0f};
	field.move(motion, 0.1f, nullptr);
	EXPECT_NEAR(motion.position.magnitudeBetween(field.pointPosition), 2.0f, cms_physicsNear);
	EXPECT_EQ(motion.velocity, Vector());

	// Attraction only: the velocity gains the direction times the attraction for the time.
	PointFieldParticleModifier attracting;
	// Attraction 3 for 0.5 s from (0, 0, 4) toward the origin adds 3·0.5 = 1.5 along -z, and the
	// position does not change.
	attracting.attractionByDistance = constantCurve(3.0f);
	ParticleMotion pulled{Vector(0.0f, 0.0f, 4.0f), Vector(), Vector(), 0.0f};
	attracting.move(pulled, 0.5f, nullptr);
	expectNear(pulled.velocity, Vector(0.0f, 0.0f, -1.5f));
	expectNear(pulled.position, Vector(0.0f, 0.0f, 4.0f));

	// Without an emitter the target and camera modes have no point but the origin.
	attracting.locationMode = PointFieldParticleModifier::LM_target;
	attracting.pointPosition = Vector(9.0f, 9.0f, 9.0f);
	EXPECT_EQ(attracting.getPointPosition(nullptr), Vector());
	// An unknown mode number also falls back to the origin.
	attracting.locationMode = 7;
	EXPECT_EQ(attracting.getPointPosition(nullptr), Vector());
}

// Seeds 256 apart give the same noise, negative ones included: 5 + 256 and 5 - 512 both match 5,
// while 6 differs.
TEST_F(ParticleKindTest, theTurbulenceNoiseRepeatsEvery256SeedsAndSurvivesAnyPosition)
{
	Vector const where(0.3f, 1.7f, -2.2f);
	Vector const noise = TurbulenceParticleModifier::computeNoise(where, 5, 1.0f);
	EXPECT_GT(noise.magnitude(), 0.0f);
	EXPECT_EQ(TurbulenceParticleModifier::computeNoise(where, 5 + 256, 1.0f), noise);
	EXPECT_EQ(TurbulenceParticleModifier::computeNoise(where, 5 - 512, 1.0f), noise);
	EXPECT_NE(TurbulenceParticleModifier::computeNoise(where, 6, 1.0f), noise);
	// A scale of 0 or below gives the same noise as 0.01.
	EXPECT_EQ(TurbulenceParticleModifier::computeNoise(where, 5, 0.0f), TurbulenceParticleModifier::computeNoise(where, 5, 0.01f));
	EXPECT_EQ(TurbulenceParticleModifier::computeNoise(where, 5, -3.0f), TurbulenceParticleModifier::computeNoise(where, 5, 0.01f));

	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	// A coordinate that is not a number gives the zero vector, and so does x = 3e38 at scale 0.01.
	EXPECT_EQ(TurbulenceParticleModifier::computeNoise(Vector(notANumber, 0.0f, 0.0f), 5, 1.0f), Vector());
	EXPECT_EQ(TurbulenceParticleModifier::computeNoise(Vector(3.0e38f, 0.0f, 0.0f), 5, 0.01f), Vector());
	// Coordinates of a billion units still give a valid noise of at most unit length.
	Vector const far = TurbulenceParticleModifier::computeNoise(Vector(1.0e9f, -1.0e9f, 1.0e9f), 5, 0.01f);
	EXPECT_TRUE(far.isValid());
	EXPECT_LE(far.magnitude(), 1.0001f);

	// The scale and the time multiply it; a scale not above 0 adds nothing.
	TurbulenceParticleModifier turbulence;
	turbulence.seed = 5;
	turbulence.velocityScale = constantCurve(2.0f);
	ParticleMotion motion{where, Vector(), Vector(), 0.0f};
	// Velocity scale 2 times the 0.5 s step is 1, so the velocity gains the noise exactly once.
	turbulence.move(motion, 0.5f, nullptr);
	expectNear(motion.velocity, noise);
	// With scale 0 the second step leaves the velocity where the first step put it.
	turbulence.velocityScale = constantCurve(0.0f);
	turbulence.move(motion, 0.5f, nullptr);
	expectNear(motion.velocity, noise);
}

// Seed 0 is the appearance's seed; the emitter operation moves the emitter's own motion.
TEST_F(ParticlePlayTest, theTurbulenceSeed0IsTheAppearancesAndThePhysicalKindsMoveEmitters)
{
	// The placed emitter makes no particles of its own; emitAt adds the one the turbulence acts
	// on.
	ParticleEmitter & played = emitterOf(*play(placedEmitter()));
	// The turbulence below keeps its default seed, so the expected noise is computed with
	// cms_seed.
	ASSERT_EQ(played.getAppearance().getSeed(), cms_seed);
	played.emitAt(Transform::identity);
	Particle & particle = *played.getParticles().at(0);
	particle.position = Vector(0.3f, 1.7f, -2.2f);
	particle.velocity = Vector();
	TurbulenceParticleModifier turbulence;
	turbulence.apply(particle, 1.0f);
	expectNear(particle.velocity, TurbulenceParticleModifier::computeNoise(particle.position, cms_seed, 1.0f));

	// The emitter's own motion gets the same crossing as the table's bounce row: from y 1 at -20
	// to y 0 at 14.
	played.setPosition(Vector(0.0f, 1.0f, 0.0f));
	played.setVelocity(Vector(0.0f, -20.0f, 0.0f));
	played.setAcceleration(Vector());
	PhysicsPlaneParticleModifier().apply(played, 0.1f);
	expectNear(played.getTransform().getPosition(), Vector());
	expectNear(played.getVelocity(), Vector(0.0f, 14.0f, 0.0f));
	// A physics step of 0.1 s from y 0 at 14 with gravity -10 gives 14·0.1 - 10·0.1²/2 = 1.35 and
	// 14 - 1 = 13.
	played.setAcceleration(Vector(0.0f, -10.0f, 0.0f));
	PhysicsParticleModifier().apply(played, 0.1f);
	expectNear(played.getTransform().getPosition(), Vector(0.0f, 1.35f, 0.0f));
	expectNear(played.getVelocity(), Vector(0.0f, 13.0f, 0.0f));
}

TEST_F(ParticleKindTest, aPlaneWithoutANormalWarnsOnceNamingTheFile)
{
	DataFileBuilder const zero = ParticleFiles::physicsPlane(Vector(), 1.0f, ParticleFiles::curve({{0.0f, 0.0f}}), ParticleFiles::curve({{0.0f, 0.7f}}), ParticleFiles::curve({{0.0f, 0.0f}}));
	// The plane is read through the factory under a file name, so that the warning can name the
	// file.
	std::shared_ptr<ParticleModifier> const read = readForm(ParticleFiles::modifier(zero), [](DataFileReadInterface & reader) { return ParticleModifierFactory::create(reader); }, "appearance/zero.prt");
	ASSERT_TRUE(read);
	// Exactly one warning with this text, and no other warning.
	EXPECT_EQ(errors.countWarningsContaining("appearance/zero.prt: physics plane without a normal does nothing"), 1u);
	EXPECT_EQ(errors.warnings().size(), 1u);
}
