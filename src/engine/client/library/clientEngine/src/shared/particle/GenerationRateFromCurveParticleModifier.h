#ifndef INCLUDED_GenerationRateFromCurveParticleModifier_H
#define INCLUDED_GenerationRateFromCurveParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Sets the emitter's generation rate from the curve (0 for a negative value or one that is
// not a number).
//
//   FORM "GRPM" > FORM "0000" > the curve's form
class GenerationRateFromCurveParticleModifier : public CurveParticleModifier<GenerationRateFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("GRPM");
	static constexpr char const * cms_name = "GenerationRateFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "generation rate from curve";
	static constexpr char const * cms_typeName = "GenerationRateFromCurve";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "curve";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
};

#endif
