#ifndef INCLUDED_SpeedFromCurveParticleModifier_H
#define INCLUDED_SpeedFromCurveParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Sets the speed of a particle or emitter to the curve times its initial speed, keeping the
// direction; a velocity too short to have a direction stays as it is.
//
//   FORM "SDPM" > FORM "0000" > the curve's form
class SpeedFromCurveParticleModifier : public CurveParticleModifier<SpeedFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("SDPM");
	static constexpr char const * cms_name = "SpeedFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "speed from curve";
	static constexpr char const * cms_typeName = "SpeedFromCurve";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "curve";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
};

#endif
