#ifndef INCLUDED_RandomGenerator_H
#define INCLUDED_RandomGenerator_H

#include "shared/core/Types.h"

class Vector;

// A pseudo-random sequence with a state of its own, for where the same seed must give the
// same numbers (scrambled message strings, reproducible effects). The step is Park and
// Miller's minimal standard generator with its state kept XOR-masked.
class RandomGenerator
{
public:
	// Advances the state by one step and returns the raw value, in [0, 2^31 - 1).
	static int32 step(int32 & state);

	explicit RandomGenerator(int32 seed);

	void setSeed(int32 seed);
	// The current state; reading it does not advance the generator.
	int32 getSeed() const;

	// Integers from minimum to maximum inclusive.
	int random(int minimum, int maximum);
	// Integers from 0 to n - 1.
	int random(int n);
	float random(float minimum, float maximum);
	// In [0, 1).
	float randomUnit();
	// A direction spread evenly over the sphere, scaled by the length.
	Vector randomVector(float length);

private:
	int32 m_state;
};

#endif
