#ifndef INCLUDED_ParticleLifetimeFromCurveParticleModifier_H
#define INCLUDED_ParticleLifetimeFromCurveParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Sets a particle's lifetime from the curve, in seconds. In an emitter list it sets the
// emitter template's prototype lifetime, which every emitter of every appearance made from the
// same file shares: all their later particles live that long.
//
//   FORM "PLPM" > FORM "0000" > the curve's form
class ParticleLifetimeFromCurveParticleModifier : public CurveParticleModifier<ParticleLifetimeFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("PLPM");
	static constexpr char const * cms_name = "ParticleLifetimeFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "lifetime from curve";
	static constexpr char const * cms_typeName = "ParticleLifetimeFromCurve";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "curve";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
};

#endif
