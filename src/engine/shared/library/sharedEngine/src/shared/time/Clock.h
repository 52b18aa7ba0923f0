#ifndef INCLUDED_Clock_H
#define INCLUDED_Clock_H

#include "shared/core/Types.h"

// Measures frame times from the monotonic tick counter. Each update measures the time since
// the previous one; once a second of updates has passed, the tick frequency is read again.
class Clock
{
public:
	Clock();

	void update();

	// Seconds between the last two updates; 1.0 until the first update.
	float getElapsedTime() const;
	float getFrameRate() const;
	// Seconds of all updates since construction.
	float getTotalTime() const;

private:
	int64 m_frequency;
	uint64 m_startTick;
	uint64 m_lastTick;
	float m_frameTime;
	float m_totalTime;
	float m_recalibrationTime;
};

#endif
