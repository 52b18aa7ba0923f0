/*
 * Declares the particle modifier that multiplies alpha by a curve, with its IFF tags and the names
 * it is known by.
 */
#ifndef INCLUDED_AlphaFromCurveParticleModifier_H
#define INCLUDED_AlphaFromCurveParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Multiplies a particle's alpha by the curve.
//
//   FORM "ACPM" > FORM "0000" > the curve's form
class AlphaFromCurveParticleModifier : public CurveParticleModifier<AlphaFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("ACPM");
	static constexpr char const * cms_name = "AlphaFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "alpha from curve";
	static constexpr char const * cms_typeName = "AlphaFromCurve";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "curve";

	// Multiplies rather than sets, so a curve value of 0.5 halves whatever alpha the particle
	// already has.
	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
};

#endif
