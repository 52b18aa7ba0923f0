#ifndef INCLUDED_OrbitTargetParticleModifier_H
#define INCLUDED_OrbitTargetParticleModifier_H

#include "shared/particle/ParticleModifierKind.h"

// Pulls a particle onto a horizontal circle around the emitter's target through its
// acceleration, a spring toward the circle's point at the particle's age (orbitRate radians a
// second, orbitOffset above the target) damped by the velocity; a later Physics integrates it.
// Without a target, or within 0.01 of the point, the acceleration stays.
//
//   FORM "OTPM" > CHUNK "0002" { float orbitOffset, orbitRadius, orbitRate, springRate, dampingCoefficient }
class OrbitTargetParticleModifier : public ParticleModifierKind<OrbitTargetParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("OTPM");
	static constexpr char const * cms_name = "OrbitTargetParticleModifier";
	static constexpr char const * cms_displayName = "orbit target";
	static constexpr char const * cms_typeName = "OrbitTarget";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	// The settings, read and written as they are.
	float orbitOffset = 0.0f;
	float orbitRadius = 1.0f;
	float orbitRate = 3.1415927f;
	float springRate = 50.0f;
	float dampingCoefficient = 16.0f;
};

#endif
