#ifndef INCLUDED_ParticleEmitter_H
#define INCLUDED_ParticleEmitter_H

#include "shared/math/Transform.h"

class RandomGenerator;
class Vector;

// Stands in for the running emitter of one emitter template until particles are played: it
// holds only what the modifier kinds built so far use of an emitter, its transform (emitter to
// appearance) and the random generator of its appearance, which every particle and emitter of
// that appearance draws from in turn. The emitter that plays particles replaces this class.
class ParticleEmitter
{
public:
	ParticleEmitter(RandomGenerator & randomGenerator, Transform const & transform);
	~ParticleEmitter();
	ParticleEmitter(ParticleEmitter const &) = delete;
	ParticleEmitter & operator=(ParticleEmitter const &) = delete;

	// The appearance's generator.
	RandomGenerator & getRandomGenerator() const;
	Transform const & getTransform() const;
	void setTransform(Transform const & transform);
	void setPosition(Vector const & position);

private:
	RandomGenerator & m_randomGenerator;
	Transform m_transform;
};

#endif
