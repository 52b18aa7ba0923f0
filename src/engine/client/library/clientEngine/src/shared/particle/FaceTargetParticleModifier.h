#ifndef INCLUDED_FaceTargetParticleModifier_H
#define INCLUDED_FaceTargetParticleModifier_H

#include "shared/particle/ParticleModifierKind.h"

#include "shared/math/Vector.h"

// Turns the forward (local +z) axis of a particle's orientation, or of the emitter's axes,
// toward the emitter's target, or with faceAimPoint toward the answer of "GetAimPointQuery"
// on the effect's root object (the world origin, as nothing answers it). Without a target
// (and not facing the aim point) nothing happens.
//
//   FORM "FTPM" > CHUNK "0000" { bool faceAimPoint }    (an empty "FTPM" form is read too)
class FaceTargetParticleModifier : public ParticleModifierKind<FaceTargetParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("FTPM");
	static constexpr char const * cms_name = "FaceTargetParticleModifier";
	static constexpr char const * cms_displayName = "face target";
	static constexpr char const * cms_typeName = "FaceTarget";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	// The setting, read and written as it is.
	bool faceAimPoint = false;

private:
	// The world point faced; false when there is none.
	bool findPoint(ParticleEmitter const & emitter, Vector & point) const;
};

#endif
