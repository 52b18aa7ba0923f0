/*
 * Turns particle velocities toward the emitter's own position through
 * DirectionFromTargetParticleModifier::turnTowards. The angle limit is the curve at the particle's
 * age times the value.
 */
#include "shared/particle/DirectionFromEmitterParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/DirectionFromTargetParticleModifier.h"

void DirectionFromEmitterParticleModifier::apply(Particle & particle, float const value) const
{
	ParticleEmitter const * const emitter = particle.emitter;
	if (!emitter)
		return;
	Vector emitterPosition;
	int const space = emitter->getParticleSpace();
	// Particle spaces 0 and 1 use the emitter transform's position, and space 2 uses the
	// emitter-to-world position. Any other space leaves the position default-constructed.
	if (space == 0 || space == 1)
		emitterPosition = emitter->getTransform().getPosition();
	else if (space == 2)
		emitterPosition = emitter->getEmitterToWorld().getPosition();
	DirectionFromTargetParticleModifier::turnTowards(particle.position, emitterPosition, particle.velocity, m_curve(particle.age) * value);
}

void DirectionFromEmitterParticleModifier::apply(ParticleEmitter &, float) const
{
	// Nothing: the kind turns particles only.
}
