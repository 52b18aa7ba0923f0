/*
 * Declares the emissive-scale curve kind. Its static constants give CurveParticleModifier the tag,
 * names, version and curve field name, and the two apply overrides do the work.
 */
#ifndef INCLUDED_EmissiveScaleFromCurveParticleModifier_H
#define INCLUDED_EmissiveScaleFromCurveParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Multiplies a particle's emissive scale by the curve.
//
//   FORM "ESPM" > FORM "0000" > the curve's form
class EmissiveScaleFromCurveParticleModifier : public CurveParticleModifier<EmissiveScaleFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("ESPM");
	static constexpr char const * cms_name = "EmissiveScaleFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "emissive scale from curve";
	static constexpr char const * cms_typeName = "EmissiveScaleFromCurve";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "curve";

	// The curve is read at the value passed in, not at the particle's age.
	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
};

#endif
