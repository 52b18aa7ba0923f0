#include "ParticleTestKit.h"

#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/clientEffect/ParticleTargetObjectEvent.h"
#include "shared/particle/DirectionFromConeParticleModifier.h"
#include "shared/particle/DirectionFromEmitterParticleModifier.h"
#include "shared/particle/DirectionFromTargetParticleModifier.h"
#include "shared/particle/FaceTargetParticleModifier.h"
#include "shared/particle/GetAimPointQuery.h"
#include "shared/particle/InheritVelocityParticleModifier.h"
#include "shared/particle/OrbitTargetParticleModifier.h"
#include "shared/particle/PositionFromTargetParticleModifier.h"

#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"
#include "shared/random/RandomGenerator.h"

#include <cmath>
#include <memory>

// This file is compiled together with others of its folder: its names stay apart.
namespace DirectionParticleModifierTestScope
{

using namespace ParticleTestKit;
using ParticleFiles::Emitter;

namespace DirectionParticleModifierTestNamespace
{
	float const cms_near = 0.0001f;

	float angleBetween(Vector const & a, Vector const & b)
	{
		return std::acos(std::max(-1.0f, std::min(1.0f, a.dot(b) / (a.magnitude() * b.magnitude()))));
	}

	// A particle of the emitter at the place, moving so.
	Particle & emitted(ParticleEmitter & emitter, Vector const & position, Vector const & velocity)
	{
		emitter.emitAt(Transform::identity);
		Particle & particle = *emitter.getParticles().back();
		particle.position = position;
		particle.velocity = velocity;
		particle.acceleration = Vector(0.0f, -1.0f, 0.0f);
		particle.orientation = Quaternion();
		return particle;
	}
}

using namespace DirectionParticleModifierTestNamespace;

TEST_F(ParticleKindTest, theConeTakesItsAnglesFromTheValueOrTheGeneratorAndSnapsThem)
{
	RandomGenerator generator(5);
	DirectionFromConeParticleModifier cone;
	cone.minPhi = 0.0f;
	cone.maxPhi = Math::cms_halfPi;
	cone.phiFromParam = true;
	cone.thetaFromParam = true;
	// The basis round +z is (-1, 0, 0) and (0, 1, 0).
	Vector const fromParameter = cone.computeDirection(Vector(), generator, 0.5f);
	float const s = std::sin(Math::cms_pi / 4.0f);
	expectNear(fromParameter, Vector(-std::cos(0.5f) * s, std::sin(0.5f) * s, std::cos(Math::cms_pi / 4.0f)));

	// phi 0.7 of a cone 0 to 1 in three steps snaps to 1.
	cone.maxPhi = 1.0f;
	cone.phiSnapSteps = 3.0f;
	EXPECT_NEAR(angleBetween(cone.computeDirection(Vector(), generator, 0.7f), Vector(0.0f, 0.0f, 1.0f)), 1.0f, cms_near);

	// A drawn sweep in four steps is a multiple of a quarter turn.
	cone.phiFromParam = false;
	cone.thetaFromParam = false;
	cone.phiSnapSteps = 0.0f;
	cone.thetaSnapSteps = 4.0f;
	for (int draw = 0; draw < 16; ++draw)
	{
		Vector const direction = cone.computeDirection(Vector(), generator, 0.0f);
		float const quarters = std::atan2(direction.y, -direction.x) / Math::cms_halfPi;
		EXPECT_NEAR(quarters, std::round(quarters), 0.001f) << draw;
	}

	// A whole-sphere cone with the sweep from the emitter points away from the origin.
	cone.minPhi = 0.0f;
	cone.maxPhi = Math::cms_pi;
	cone.thetaFromEmitter = true;
	expectNear(cone.computeDirection(Vector(3.0f, 0.0f, 4.0f), generator, 0.0f), Vector(0.6f, 0.0f, 0.8f));
	EXPECT_EQ(cone.computeDirection(Vector(), generator, 0.0f), Vector());
}

TEST_F(ParticleKindTest, anOppositeVelocityTurnsByTheAngleAtMostAHalfTurn)
{
	Vector velocity(0.0f, 0.0f, -2.0f);
	DirectionFromTargetParticleModifier::turnTowards(Vector(), Vector(0.0f, 0.0f, 5.0f), velocity, 0.5f);
	EXPECT_NEAR(angleBetween(velocity, Vector(0.0f, 0.0f, -1.0f)), 0.5f, cms_near);
	EXPECT_NEAR(velocity.magnitude(), 2.0f, cms_near);

	velocity = Vector(0.0f, 0.0f, -2.0f);
	DirectionFromTargetParticleModifier::turnTowards(Vector(), Vector(0.0f, 0.0f, 5.0f), velocity, 10.0f);
	expectNear(velocity, Vector(0.0f, 0.0f, 2.0f));

	// A goal within 0.01 of the point leaves the velocity.
	velocity = Vector(0.0f, 0.0f, -2.0f);
	DirectionFromTargetParticleModifier::turnTowards(Vector(1.0f, 1.0f, 1.0f), Vector(1.01f, 0.99f, 1.0f), velocity, 1.0f);
	EXPECT_EQ(velocity, Vector(0.0f, 0.0f, -2.0f));
}

// The direction and target kinds on the particles of a real emitter in world space at the
// origin, their targets set through the root's events.
TEST_F(ParticlePlayTest, theDirectionAndTargetKindsSteerParticles)
{
	std::shared_ptr<Object> const object = play(placedEmitter());
	ParticleEmitter & played = emitterOf(*object);

	// The cone keeps the speed.
	DirectionFromConeParticleModifier cone;
	Particle & coned = emitted(played, Vector(1.0f, 2.0f, 3.0f), Vector(0.0f, 3.0f, 0.0f));
	cone.apply(coned, 0.5f);
	EXPECT_NEAR(coned.velocity.magnitude(), 3.0f, cms_near);
	EXPECT_NE(coned.velocity, Vector(0.0f, 3.0f, 0.0f));

	// Toward the emitter by at most the rate at the age times the value; not within 0.01 of it.
	DirectionFromEmitterParticleModifier toEmitter;
	toEmitter.setCurve(constantCurve(2.0f));
	Particle & near = emitted(played, Vector(0.005f, 0.0f, -0.005f), Vector(1.0f, 0.0f, 0.0f));
	toEmitter.apply(near, 0.25f);
	EXPECT_EQ(near.velocity, Vector(1.0f, 0.0f, 0.0f));
	Particle & away = emitted(played, Vector(0.0f, 0.0f, 4.0f), Vector(0.0f, 0.0f, 1.0f));
	toEmitter.apply(away, 0.25f);
	EXPECT_NEAR(angleBetween(away.velocity, Vector(0.0f, 0.0f, 1.0f)), 0.5f, cms_near);

	// Without a target the target kinds change nothing.
	OrbitTargetParticleModifier orbit;
	orbit.orbitOffset = 0.5f;
	orbit.orbitRadius = 2.0f;
	orbit.springRate = 1.0f;
	orbit.dampingCoefficient = 0.0f;
	Particle & orbiting = emitted(played, Vector(1.0f, 1.0f, 1.0f), Vector());
	orbiting.age = 1.0f;
	orbit.apply(orbiting, 0.1f);
	EXPECT_EQ(orbiting.acceleration, Vector(0.0f, -1.0f, 0.0f));
	PositionFromTargetParticleModifier onTarget;
	onTarget.apply(orbiting, 0.0f);
	EXPECT_EQ(orbiting.position, Vector(1.0f, 1.0f, 1.0f));
	FaceTargetParticleModifier facing;
	onTarget.apply(orbiting, 0.0f);
	facing.apply(orbiting, 0.0f);
	EXPECT_EQ(orbiting.orientation, Quaternion());

	// A location: at rate pi and age 1 the orbit's point is (0, offset, -radius) from the target.
	Vector const target(4.0f, 0.0f, 6.0f);
	ParticleTargetLocationEvent::fire(*object, target);
	orbit.apply(orbiting, 0.1f);
	expectNear(orbiting.acceleration, target + Vector(0.0f, 0.5f, -2.0f) - orbiting.position);

	facing.apply(orbiting, 0.0f);
	expectNear(orbiting.orientation.rotateVector(Vector(0.0f, 0.0f, 1.0f)), Vector(0.6f, -0.2f, 1.0f) * (1.0f / Vector(0.6f, -0.2f, 1.0f).magnitude()));

	// An object: the target kinds follow it.
	std::shared_ptr<Object> const aimedAt = std::make_shared<Object>();
	aimedAt->setPosition_p(Vector(0.0f, 3.0f, 0.0f));
	ParticleTargetObjectEvent::fire(*object, aimedAt);
	onTarget.apply(orbiting, 0.0f);
	EXPECT_EQ(orbiting.position, Vector(0.0f, 3.0f, 0.0f));
	DirectionFromTargetParticleModifier toTarget;
	toTarget.setCurve(constantCurve(100.0f));
	Particle & turned = emitted(played, Vector(0.0f, 0.0f, 0.0f), Vector(2.0f, 0.0f, 0.0f));
	toTarget.apply(turned, 1.0f);
	expectNear(turned.velocity, Vector(0.0f, 2.0f, 0.0f));

	// The emitter goes to the target too, and faces it.
	onTarget.apply(played, 0.0f);
	EXPECT_EQ(played.getTransform().getPosition(), Vector(0.0f, 3.0f, 0.0f));
}

// With faceAimPoint and nothing answering "GetAimPointQuery" the particle faces the origin.
TEST_F(ParticlePlayTest, facingTheAimPointWithoutASubscriberFacesTheOrigin)
{
	std::shared_ptr<Object> const object = play(placedEmitter());
	ParticleEmitter & played = emitterOf(*object);
	EXPECT_FALSE(GetAimPointQuery::get().hasSubscription(*object));
	FaceTargetParticleModifier facing;
	facing.faceAimPoint = true;
	Particle & particle = emitted(played, Vector(0.0f, 0.0f, 5.0f), Vector());
	facing.apply(particle, 0.0f);
	expectNear(particle.orientation.rotateVector(Vector(0.0f, 0.0f, 1.0f)), Vector(0.0f, 0.0f, -1.0f));

	// Turning the emitter's axes toward it from (3, 0, 0).
	played.setPosition(Vector(3.0f, 0.0f, 0.0f));
	facing.apply(played, 0.0f);
	expectNear(played.getTransform().getAxisK(), Vector(-1.0f, 0.0f, 0.0f));
}

// Only world-space particles inherit the emitter's own motion.
TEST_F(ParticlePlayTest, inheritedVelocityIsAddedInWorldSpaceOnly)
{
	InheritVelocityParticleModifier inherit;
	inherit.setCurve(constantCurve(0.5f));
	for (int8 const space : {int8(2), int8(1)})
	{
		SCOPED_TRACE(space);
		Emitter emitter = placedEmitter();
		emitter.particleSpace = space;
		std::shared_ptr<Object> const object = play(emitter);
		ParticleEmitter & played = emitterOf(*object);
		static_cast<void>(object->alter(0.1f));
		object->setPosition_p(Vector(0.2f, 0.0f, 0.0f));
		static_cast<void>(object->alter(0.1f));
		expectNear(played.getMotionVelocity(), Vector(2.0f, 0.0f, 0.0f));
		Particle & particle = emitted(played, Vector(), Vector(0.0f, 1.0f, 0.0f));
		inherit.apply(particle, 0.0f);
		expectNear(particle.velocity, space == 2 ? Vector(1.0f, 1.0f, 0.0f) : Vector(0.0f, 1.0f, 0.0f));
	}
}
}
