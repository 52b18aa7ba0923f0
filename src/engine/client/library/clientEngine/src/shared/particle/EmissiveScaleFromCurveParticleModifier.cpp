/*
 * Multiplies a particle's emissive scale by the curve at the value, so repeated applications
 * compound. Emitters are left alone.
 */
#include "shared/particle/EmissiveScaleFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

void EmissiveScaleFromCurveParticleModifier::apply(Particle & particle, float const value) const
{
	particle.emissiveScale *= m_curve(value);
}

void EmissiveScaleFromCurveParticleModifier::apply(ParticleEmitter &, float) const
{
	// Nothing: the kind changes particles only.
}
