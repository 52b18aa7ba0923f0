#ifndef INCLUDED_Random_H
#define INCLUDED_Random_H

#include "shared/core/Types.h"

// The process-wide generator for everyday randomness, seeded once from the tick counter.
class Random
{
public:
	static int random(int minimum, int maximum);
	static int random(int n);
	static float random(float minimum, float maximum);
	static float randomUnit();

	// The current state; reading it does not advance the generator.
	static int32 getSeed();
	// For tests that need a known sequence; the game never reseeds.
	static void setSeed(int32 seed);
};

#endif
