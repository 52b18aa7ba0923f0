#ifndef INCLUDED_PositionFromTargetParticleModifier_H
#define INCLUDED_PositionFromTargetParticleModifier_H

#include "shared/particle/ParticleModifierKind.h"

// Puts a particle, or the emitter, on the emitter's target, taken into the emitter's own space
// whatever the particle space; without a target nothing happens.
//
//   FORM "PFTM" > CHUNK "0000" (empty)    (an empty "PFTM" form is read too)
class PositionFromTargetParticleModifier : public ParticleModifierKind<PositionFromTargetParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("PFTM");
	static constexpr char const * cms_name = "PositionFromTargetParticleModifier";
	static constexpr char const * cms_displayName = "position from target";
	static constexpr char const * cms_typeName = "PositionFromTarget";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
	bool preservesPosition() const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;
};

#endif
