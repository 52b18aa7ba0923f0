#ifndef INCLUDED_RollFromCurveParticleModifier_H
#define INCLUDED_RollFromCurveParticleModifier_H

#include "shared/particle/AngleFromCurveParticleModifier.h"

// Turns particles (or the emitter) about their z axis by the curve, in degrees.
//
//   FORM "RCPM" > FORM "0001" > CHUNK "DATA" { bool reverseEvens }, the curve's form
class RollFromCurveParticleModifier : public AngleFromCurveParticleModifier<RollFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("RCPM");
	static constexpr char const * cms_name = "RollFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "roll from curve";
	static constexpr char const * cms_typeName = "RollFromCurve";
	static constexpr Vector cms_axis = Vector(0.0f, 0.0f, 1.0f);
};

#endif
