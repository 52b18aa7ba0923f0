#ifndef INCLUDED_ScaleFromCurveParticleModifier_H
#define INCLUDED_ScaleFromCurveParticleModifier_H

#include "shared/particle/ParticleCurve.h"
#include "shared/particle/ParticleModifierKind.h"

// Multiplies a particle's size by the curves, axis by axis, or all three axes by the y curve
// when uniform.
//
//   FORM "SCPM" > FORM "0001" > CHUNK "DATA" { bool uniform }, the x, y and z curves' forms
class ScaleFromCurveParticleModifier : public ParticleModifierKind<ScaleFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("SCPM");
	static constexpr char const * cms_name = "ScaleFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "scale from curve";
	static constexpr char const * cms_typeName = "ScaleFromCurve";

	// Uniform; each curve from (0, 1) to (1, 0).
	ScaleFromCurveParticleModifier();

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	// The settings, read and written as they are.
	bool uniform;
	ParticleCurve<float> xCurve;
	ParticleCurve<float> yCurve;
	ParticleCurve<float> zCurve;
};

#endif
