/*
 * Multiplies a particle's red, green and blue by the colour curve sampled at the value, leaving
 * alpha; the emitter overload leaves the emitter as it is.
 */
#include "shared/particle/ColorFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

void ColorFromCurveParticleModifier::apply(Particle & particle, float const value) const
{
	// The default opaque white curve gives 1 in each channel, which leaves the colour unchanged.
	FloatArgb const k = m_curve(value);
	particle.color.setR(particle.color.getR() * k.getR());
	particle.color.setG(particle.color.getG() * k.getG());
	particle.color.setB(particle.color.getB() * k.getB());
}

void ColorFromCurveParticleModifier::apply(ParticleEmitter &, float) const
{
	// Nothing: the kind changes particles only.
}
