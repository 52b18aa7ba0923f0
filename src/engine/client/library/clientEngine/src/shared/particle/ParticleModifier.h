#ifndef INCLUDED_ParticleModifier_H
#define INCLUDED_ParticleModifier_H

#include <memory>

class DataEncoder;
class DataFileWriteInterface;
class Particle;
class ParticleEmitter;

// A data-driven change of a particle or of an emitter from one number: a random value, an
// age, a distance, an angle or the elapsed time, depending on the emitter template's list the
// modifier sits in. Modifiers are read from the emitter templates' files through
// ParticleModifierFactory, each kind under its four-character tag, and shared by every
// emitter and appearance made from a template, so a modifier keeps no per-particle or
// per-emitter state.
class ParticleModifier
{
public:
	ParticleModifier();
	virtual ~ParticleModifier();
	ParticleModifier & operator=(ParticleModifier const &) = delete;

	virtual void apply(Particle & particle, float value) const = 0;
	virtual void apply(ParticleEmitter & emitter, float value) const = 0;
	// The kind's constant name, "PositionFromShape" for instance.
	virtual char const * getTypeName() const = 0;
	// False for the kinds that place particles (from a curve, a shape or a target); nothing
	// in the simulation asks.
	virtual bool preservesPosition() const;
	virtual std::shared_ptr<ParticleModifier> clone() const = 0;
	// The kind's editor fields.
	virtual void encode(DataEncoder & encoder) const = 0;
	virtual void decode(DataEncoder const & encoder) = 0;
	// The kind's own form: its tag, its version and its data.
	virtual void write(DataFileWriteInterface & writer) const = 0;

protected:
	// For the kinds' clones, which copy their settings.
	ParticleModifier(ParticleModifier const &) = default;
};

#endif
