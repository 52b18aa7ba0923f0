#ifndef INCLUDED_AlphaTestReferenceFromCurveParticleModifier_H
#define INCLUDED_AlphaTestReferenceFromCurveParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Sets the alpha-test reference of the emitter's own primitive's shader to the curve: the
// shader's private copy of its material, so other emitters of the template keep theirs. An
// emitter that draws nothing is left alone.
//
//   FORM "ARPM" > FORM "0000" > the curve's form
class AlphaTestReferenceFromCurveParticleModifier : public CurveParticleModifier<AlphaTestReferenceFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("ARPM");
	static constexpr char const * cms_name = "AlphaTestReferenceFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "alpha test reference from curve";
	static constexpr char const * cms_typeName = "AlphaTestReferenceFromCurve";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "alpha test reference curve";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;

private:
	static void setReference(ParticleEmitter const & emitter, float reference);
};

#endif
