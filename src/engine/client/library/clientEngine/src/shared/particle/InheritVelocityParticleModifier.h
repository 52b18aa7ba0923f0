#ifndef INCLUDED_InheritVelocityParticleModifier_H
#define INCLUDED_InheritVelocityParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Adds the emitter's own world motion times the curve to a particle's velocity, for particles
// in world space only.
//
//   FORM "IVPM" > FORM "0000" > the curve's form
class InheritVelocityParticleModifier : public CurveParticleModifier<InheritVelocityParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("IVPM");
	static constexpr char const * cms_name = "InheritVelocityParticleModifier";
	static constexpr char const * cms_displayName = "inherit velocity";
	static constexpr char const * cms_typeName = "InheritVelocity";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "curve";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
};

#endif
