#ifndef INCLUDED_MotionParticleModifier_H
#define INCLUDED_MotionParticleModifier_H

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleModifierKind.h"

#include "shared/math/Vector.h"

// What the physical kinds move: a particle's position, velocity and acceleration in its
// particle space and its age, or the emitter's (the position of its transform, in its owner's
// space) and the emitter's age.
struct ParticleMotion
{
	Vector position;
	Vector velocity;
	Vector acceleration;
	float age;
};

// The shape of the kinds that move particles and emitters alike: both operations run the
// kind's move(ParticleMotion &, float value, ParticleEmitter const * emitter) on the motion
// read from the particle or emitter and write it back. The emitter is the particle's own
// (none for a particle made outside one).
template <class Kind>
class MotionParticleModifier : public ParticleModifierKind<Kind>
{
public:
	void apply(Particle & particle, float const value) const override
	{
		ParticleMotion motion{particle.position, particle.velocity, particle.acceleration, particle.age};
		static_cast<Kind const &>(*this).move(motion, value, particle.emitter);
		particle.position = motion.position;
		particle.velocity = motion.velocity;
		particle.acceleration = motion.acceleration;
	}

	void apply(ParticleEmitter & emitter, float const value) const override
	{
		ParticleMotion motion{emitter.getTransform().getPosition(), emitter.getVelocity(), emitter.getAcceleration(), emitter.getAge()};
		static_cast<Kind const &>(*this).move(motion, value, &emitter);
		emitter.setPosition(motion.position);
		emitter.setVelocity(motion.velocity);
		emitter.setAcceleration(motion.acceleration);
	}
};

#endif
