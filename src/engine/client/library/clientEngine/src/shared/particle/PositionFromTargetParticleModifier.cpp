/*
 * Moves a particle, or its emitter, onto the emitter's target, taking the target position through
 * the inverse of the emitter-to-world transform before assigning it. When getTargetPosition
 * reports no target the position is left untouched. The modifier has no settings, so encode and
 * decode do nothing and the saved form holds only an empty version chunk.
 */
#include "shared/particle/PositionFromTargetParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

void PositionFromTargetParticleModifier::apply(Particle & particle, float) const
{
	Vector target;
	if (particle.emitter && particle.emitter->getTargetPosition(target))
		particle.position = particle.emitter->getEmitterToWorld().rotateTranslate_p2l(target);
}

void PositionFromTargetParticleModifier::apply(ParticleEmitter & emitter, float) const
{
	Vector target;
	if (emitter.getTargetPosition(target))
		emitter.setPosition(emitter.getEmitterToWorld().rotateTranslate_p2l(target));
}

bool PositionFromTargetParticleModifier::preservesPosition() const
{
	return false;
}

// No state to encode.
void PositionFromTargetParticleModifier::encode(DataEncoder &) const
{
}

void PositionFromTargetParticleModifier::decode(DataEncoder const &)
{
}

void PositionFromTargetParticleModifier::load(DataFileReadInterface & reader)
{
	// An empty form is accepted as it is; otherwise the one version chunk is entered and closed,
	// since it carries no data.
	if (reader.isAtEndOfForm())
		return;
	enterVersionChunk(reader, makeTag("0000"));
	reader.exitChunk();
}

void PositionFromTargetParticleModifier::save(DataFileWriteInterface & writer) const
{
	writer.insertChunk(makeTag("0000"));
	writer.exitChunk();
}
