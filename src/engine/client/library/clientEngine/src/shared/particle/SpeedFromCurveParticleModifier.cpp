/*
 * Rescales the velocity of a particle or emitter along its current direction to the curve times
 * its initial speed.
 */
#include "shared/particle/SpeedFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

void SpeedFromCurveParticleModifier::apply(Particle & particle, float const value) const
{
	Vector direction = particle.velocity;
	static_cast<void>(direction.normalize());
	// Example: velocity (3, 0, 4), curve 2 and initial speed 10 give (0.6, 0, 0.8) × 20 = (12, 0,
	// 16).
	particle.velocity = direction * (m_curve(value) * particle.initialSpeed);
}

void SpeedFromCurveParticleModifier::apply(ParticleEmitter & emitter, float const value) const
{
	Vector direction = emitter.getVelocity();
	static_cast<void>(direction.normalize());
	emitter.setVelocity(direction * (m_curve(value) * emitter.getInitialSpeed()));
}
