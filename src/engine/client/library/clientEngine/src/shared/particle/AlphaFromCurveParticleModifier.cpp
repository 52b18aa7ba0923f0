/*
 * Scales each particle's alpha by the curve at the given value; emitters are left unchanged.
 */
#include "shared/particle/AlphaFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

void AlphaFromCurveParticleModifier::apply(Particle & particle, float const value) const
{
	particle.color.setA(particle.color.getA() * m_curve(value));
}

void AlphaFromCurveParticleModifier::apply(ParticleEmitter &, float) const
{
	// Nothing: the kind changes particles only.
}
