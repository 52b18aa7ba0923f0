#ifndef INCLUDED_NumberOfParticlesFromCurveParticleModifier_H
#define INCLUDED_NumberOfParticlesFromCurveParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Sets the emitter's maximum number of particles from the curve, truncated; the value is held
// to 0..ParticleAppearanceTemplate::cms_maximumNumberOfParticlesPerEmitter first (not a
// number counts as 0), so that no value converts out of an integer's range.
//
//   FORM "NPPM" > FORM "0000" > the curve's form
class NumberOfParticlesFromCurveParticleModifier : public CurveParticleModifier<NumberOfParticlesFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("NPPM");
	static constexpr char const * cms_name = "NumberOfParticlesFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "number of particles from curve";
	static constexpr char const * cms_typeName = "NumberOfParticlesFromCurve";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "curve";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
};

#endif
