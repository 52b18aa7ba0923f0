/*
 * Sets lifetimes from the curve value, for one particle or, in an emitter list, on the template's
 * shared prototype.
 */
#include "shared/particle/ParticleLifetimeFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleEmitterTemplate.h"

void ParticleLifetimeFromCurveParticleModifier::apply(Particle & particle, float const value) const
{
	// Changes only this particle; the prototype stays as it is.
	particle.lifetime = m_curve(value);
}

void ParticleLifetimeFromCurveParticleModifier::apply(ParticleEmitter & emitter, float const value) const
{
	emitter.getEmitterTemplate().setPrototypeLifetime(m_curve(value));
}
