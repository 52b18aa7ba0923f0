#ifndef INCLUDED_Stopwatch_H
#define INCLUDED_Stopwatch_H

#include "shared/time/Clock.h"

// Seconds since the last reset, read from a clock of its own.
class Stopwatch
{
public:
	Stopwatch();

	// Returns the clock's total time, which becomes the new mark.
	float reset();
	float getElapsedTime();

private:
	Clock m_clock;
	float m_mark;
};

#endif
