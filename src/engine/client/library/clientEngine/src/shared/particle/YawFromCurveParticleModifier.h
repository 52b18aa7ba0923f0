#ifndef INCLUDED_YawFromCurveParticleModifier_H
#define INCLUDED_YawFromCurveParticleModifier_H

#include "shared/particle/AngleFromCurveParticleModifier.h"

// Turns particles (or the emitter) about their y axis by the curve, in degrees.
//
//   FORM "YCPM" > FORM "0001" > CHUNK "DATA" { bool reverseEvens }, the curve's form
class YawFromCurveParticleModifier : public AngleFromCurveParticleModifier<YawFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("YCPM");
	static constexpr char const * cms_name = "YawFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "yaw from curve";
	static constexpr char const * cms_typeName = "YawFromCurve";
	static constexpr Vector cms_axis = Vector(0.0f, 1.0f, 0.0f);
};

#endif
