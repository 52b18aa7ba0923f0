#ifndef INCLUDED_DirectionFromEmitterParticleModifier_H
#define INCLUDED_DirectionFromEmitterParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Turns a particle's velocity toward its emitter by at most the turn-rate curve at the
// particle's age times the value (in the elapsed-time list, radians per second); the speed
// stays. A particle within 0.01 of the emitter keeps its velocity.
//
//   FORM "DEPM" > FORM "0000" > the curve's form
class DirectionFromEmitterParticleModifier : public CurveParticleModifier<DirectionFromEmitterParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("DEPM");
	static constexpr char const * cms_name = "DirectionFromEmitterParticleModifier";
	static constexpr char const * cms_displayName = "direction from emitter";
	static constexpr char const * cms_typeName = "DirectionFromEmitter";
	static constexpr Tag cms_version = makeTag("0000");
	static constexpr char const * cms_curveField = "maximum turn rate";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
};

#endif
