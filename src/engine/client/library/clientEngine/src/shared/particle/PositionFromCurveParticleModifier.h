#ifndef INCLUDED_PositionFromCurveParticleModifier_H
#define INCLUDED_PositionFromCurveParticleModifier_H

#include "shared/particle/ParticleCurve.h"
#include "shared/particle/ParticleModifierKind.h"

// Sets each coordinate of a particle's position (or of the emitter's) whose curve is present;
// the other coordinates stay. A new instance has no curves.
//
//   FORM "PCPM" > FORM "0000" > CHUNK "DATA" { bool use x, bool use y, bool use z }, the present curves' forms
class PositionFromCurveParticleModifier : public ParticleModifierKind<PositionFromCurveParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("PCPM");
	static constexpr char const * cms_name = "PositionFromCurveParticleModifier";
	static constexpr char const * cms_displayName = "position from curve";
	static constexpr char const * cms_typeName = "PositionFromCurve";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
	bool preservesPosition() const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	// The settings, read and written as they are; an absent curve leaves its axis alone.
	ParticleCurve<float> xCurve;
	ParticleCurve<float> yCurve;
	ParticleCurve<float> zCurve;

private:
	Vector placed(Vector position, float value) const;
};

#endif
