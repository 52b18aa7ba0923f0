/*
 * Turns the velocity of a particle, or of the emitter, toward the emitter's target. Both
 * operations end in turnTowards, which rotates the velocity by a quaternion limited to the curve's
 * angle.
 */
#include "shared/particle/DirectionFromTargetParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

#include "shared/math/Quaternion.h"

#include <cmath>

void DirectionFromTargetParticleModifier::apply(Particle & particle, float const value) const
{
	Vector target;
	// The world target is moved into particle space so it can be compared with the particle's
	// position.
	if (particle.emitter && particle.emitter->getTargetPosition(target))
		turnTowards(particle.position, particle.emitter->worldToParticleSpace(target), particle.velocity, m_curve(particle.age) * value);
}

void DirectionFromTargetParticleModifier::apply(ParticleEmitter & emitter, float const value) const
{
	Vector target;
	if (!emitter.getTargetPosition(target))
		return;
	Vector velocity = emitter.getVelocity();
	// The emitter's position is in its owner's space, so the world target is brought there with
	// rotateTranslate_p2l.
	turnTowards(emitter.getTransform().getPosition(), emitter.getOwnerToWorld().rotateTranslate_p2l(target), velocity, m_curve(emitter.getAge()) * value);
	emitter.setVelocity(velocity);
}

void DirectionFromTargetParticleModifier::turnTowards(Vector const & point, Vector const & goal, Vector & velocity, float const maximumAngle)
{
	Vector const toGoal = goal - point;
	if (toGoal.withinEpsilon(Vector(), 0.01f))
		return;
	// Rotating the velocity, rather than replacing it, keeps its length.
	velocity = Quaternion::getRotationBetween(velocity, toGoal, maximumAngle).rotateVector(velocity);
}
