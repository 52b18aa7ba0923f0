#ifndef INCLUDED_ParticleDeathCriteria_H
#define INCLUDED_ParticleDeathCriteria_H

#include <memory>

class DataEncoder;
class DataFileWriteInterface;
class Particle;

// A data-driven rule that ends a particle before its lifetime is over. Death criteria are read
// from the emitter templates' files through ParticleDeathCriteriaFactory, each kind under its
// four-character tag, and shared like the modifiers: a criterion keeps no state.
class ParticleDeathCriteria
{
public:
	ParticleDeathCriteria();
	virtual ~ParticleDeathCriteria();
	ParticleDeathCriteria(ParticleDeathCriteria const &) = delete;
	ParticleDeathCriteria & operator=(ParticleDeathCriteria const &) = delete;

	virtual bool isDead(Particle const & particle) const = 0;
	// The kind's constant name, "BelowPlane" for instance.
	virtual char const * getTypeName() const = 0;
	virtual std::shared_ptr<ParticleDeathCriteria> clone() const = 0;
	// The kind's editor fields.
	virtual void encode(DataEncoder & encoder) const = 0;
	virtual void decode(DataEncoder const & encoder) = 0;
	// The kind's own form: its tag, its version and its data.
	virtual void write(DataFileWriteInterface & writer) const = 0;
};

#endif
