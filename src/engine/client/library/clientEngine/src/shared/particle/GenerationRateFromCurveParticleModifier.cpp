/*
 * Sets an emitter's generation rate to the curve at the value, replacing the rate rather than
 * scaling it. Particles are left alone.
 */
#include "shared/particle/GenerationRateFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

void GenerationRateFromCurveParticleModifier::apply(Particle &, float) const
{
	// Nothing: the kind changes emitters only.
}

void GenerationRateFromCurveParticleModifier::apply(ParticleEmitter & emitter, float const value) const
{
	emitter.setGenerationRate(m_curve(value));
}
