#ifndef INCLUDED_ColorFromCurveParticleModifier_H
#define INCLUDED_ColorFromCurveParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Multiplies a particle's red, green and blue by the colour curve's; the alpha stays.
//
//   FORM "CCPM" > FORM "0000" > the colour curve's form
class ColorFromCurveParticleModifier : public CurveParticleModifier<ColorFromCurveParticleModifier, FloatArgb>
{
public:
	static constexpr Tag cms_tag = makeTag("CCPM");
	static constexpr char const * cms_name = "ColorFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "color from curve";
	static constexpr char const * cms_typeName = "ColorFromCurve";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "curve";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
};

#endif
