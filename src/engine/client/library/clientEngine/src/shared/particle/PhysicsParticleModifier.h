#ifndef INCLUDED_PhysicsParticleModifier_H
#define INCLUDED_PhysicsParticleModifier_H

#include "shared/particle/MotionParticleModifier.h"

// Integrates the motion over the value in seconds: the position moves by the velocity and half
// the acceleration, then the velocity by the acceleration.
//
//   FORM "PPPM" (empty)
class PhysicsParticleModifier : public MotionParticleModifier<PhysicsParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("PPPM");
	static constexpr char const * cms_name = "PhysicsParticleModifier";
	static constexpr char const * cms_displayName = "physics";
	static constexpr char const * cms_typeName = "Physics";

	void move(ParticleMotion & motion, float const seconds, ParticleEmitter const *) const
	{
		motion.position += motion.velocity * seconds + (motion.acceleration * 0.5f) * seconds * seconds;
		motion.velocity += motion.acceleration * seconds;
	}

	void encode(DataEncoder &) const override {}
	void decode(DataEncoder const &) override {}
	void load(DataFileReadInterface &) {}
	void save(DataFileWriteInterface &) const {}
};

#endif
