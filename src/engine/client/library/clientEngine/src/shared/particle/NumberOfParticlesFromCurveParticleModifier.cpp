/*
 * Sets an emitter's particle cap from the curve at the value. The value is held between zero and
 * the per-emitter maximum before it is truncated to an int.
 */
#include "shared/particle/NumberOfParticlesFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

#include <algorithm>

void NumberOfParticlesFromCurveParticleModifier::apply(Particle &, float) const
{
	// Nothing: the kind changes emitters only.
}

void NumberOfParticlesFromCurveParticleModifier::apply(ParticleEmitter & emitter, float const value) const
{
	float const count = m_curve(value);
	float const limit = static_cast<float>(ParticleAppearanceTemplate::cms_maximumNumberOfParticlesPerEmitter);
	// count > 0 is false for a value that is not a number, so such values and negatives give 0. A
	// count of 3.7 gives 3, and any count above the limit gives the limit.
	float const held = count > 0.0f ? std::min(count, limit) : 0.0f;
	emitter.setMaximumNumberOfParticles(static_cast<int>(held));
}
