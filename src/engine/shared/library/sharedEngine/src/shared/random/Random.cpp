/*
 * Forwards every static call to one shared RandomGenerator, so all callers in the process draw
 * from, read and reseed the same state.
 */
#include "shared/random/Random.h"

#include "shared/core/Os.h"
#include "shared/random/RandomGenerator.h"

namespace RandomNamespace
{
	// Only the low 32 bits of the high-resolution time survive the casts, reinterpreted as a
	// signed seed.
	RandomGenerator ms_processGenerator(static_cast<int32>(static_cast<uint32>(Os::getHighResolutionTime())));
}

using namespace RandomNamespace;

int Random::random(int const minimum, int const maximum)
{
	return ms_processGenerator.random(minimum, maximum);
}

int Random::random(int const n)
{
	return ms_processGenerator.random(n);
}

float Random::random(float const minimum, float const maximum)
{
	return ms_processGenerator.random(minimum, maximum);
}

float Random::randomUnit()
{
	return ms_processGenerator.randomUnit();
}

int32 Random::getSeed()
{
	return ms_processGenerator.getSeed();
}

void Random::setSeed(int32 const seed)
{
	ms_processGenerator.setSeed(seed);
}
