/*
 * Adds the emitter's motion velocity, scaled by the curve at the value, to a particle's velocity.
 * This happens only when the emitter uses particle space 2; emitters themselves never change.
 */
#include "shared/particle/InheritVelocityParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

void InheritVelocityParticleModifier::apply(Particle & particle, float const value) const
{
	if (particle.emitter && particle.emitter->getParticleSpace() == 2)
		particle.velocity += particle.emitter->getMotionVelocity() * m_curve(value);
}

void InheritVelocityParticleModifier::apply(ParticleEmitter &, float) const
{
	// Nothing: the kind changes particles only.
}
