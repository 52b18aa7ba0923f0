#include "shared/particle/ParticleEmitter.h"

#include "shared/math/Vector.h"
#include "shared/random/RandomGenerator.h"

ParticleEmitter::ParticleEmitter(RandomGenerator & randomGenerator, Transform const & transform) :
	m_randomGenerator(randomGenerator),
	m_transform(transform)
{
}

ParticleEmitter::~ParticleEmitter() = default;

RandomGenerator & ParticleEmitter::getRandomGenerator() const
{
	return m_randomGenerator;
}

Transform const & ParticleEmitter::getTransform() const
{
	return m_transform;
}

void ParticleEmitter::setTransform(Transform const & transform)
{
	m_transform = transform;
}

void ParticleEmitter::setPosition(Vector const & position)
{
	m_transform.setPosition(position);
}
