#ifndef INCLUDED_PitchFromCurveParticleModifier_H
#define INCLUDED_PitchFromCurveParticleModifier_H

#include "shared/particle/AngleFromCurveParticleModifier.h"

// Turns particles (or the emitter) about their x axis by the curve, in degrees.
//
//   FORM "PIPM" > FORM "0001" > CHUNK "DATA" { bool reverseEvens }, the curve's form
class PitchFromCurveParticleModifier : public AngleFromCurveParticleModifier<PitchFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("PIPM");
	static constexpr char const * cms_name = "PitchFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "pitch from curve";
	static constexpr char const * cms_typeName = "PitchFromCurve";
	static constexpr Vector cms_axis = Vector(1.0f, 0.0f, 0.0f);
};

#endif
