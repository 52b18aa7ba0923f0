#ifndef INCLUDED_UvScaleFromCurveParticleModifier_H
#define INCLUDED_UvScaleFromCurveParticleModifier_H

#include "shared/particle/ParticleCurve.h"
#include "shared/particle/ParticleModifierKind.h"

// Sets a particle's texture scale per axis: an axis that is not normalised is enabled with the
// reciprocal of its curve (0 stays 0); a normalised axis is disabled.
//
//   FORM "USPM" > FORM "0000" > CHUNK "0000" { bool normalizeU, bool normalizeV }, the u and v curves' forms
class UvScaleFromCurveParticleModifier : public ParticleModifierKind<UvScaleFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("USPM");
	static constexpr char const * cms_name = "UvScaleFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "uv scale from curve";
	static constexpr char const * cms_typeName = "UvScaleFromCurve";

	// U not normalised, V normalised; each curve from (0, 1) to (1, 0).
	UvScaleFromCurveParticleModifier();

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	// The settings, read and written as they are.
	bool normalizeU;
	bool normalizeV;
	ParticleCurve<float> uCurve;
	ParticleCurve<float> vCurve;
};

#endif
