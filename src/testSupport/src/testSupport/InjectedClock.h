#ifndef INCLUDED_InjectedClock_H
#define INCLUDED_InjectedClock_H

#include "shared/time/TimeSource.h"

// A time source that moves only when the test moves it. While one lives, the engine's tick
// counter (Os::getHighResolutionTime, and so Clock, Stopwatch, the profiler and everything
// built on them) and its calendar clock (Timestamp::now) read it; the previous source comes
// back when it is destroyed. Ticks are nanoseconds unless the frequency is changed.
class InjectedClock : public TimeSource::Implementation
{
public:
	static constexpr uint64 cms_defaultStartTicks = 1000000000ull;
	static constexpr int64 cms_defaultFrequency = 1000000000ll;
	// 2017-07-14 02:40:00 UTC.
	static constexpr int64 cms_defaultSecondsSinceEpoch = 1500000000ll;

	InjectedClock();
	~InjectedClock() override;
	InjectedClock(InjectedClock const &) = delete;
	InjectedClock & operator=(InjectedClock const &) = delete;

	uint64 getTicks() const override;
	int64 getFrequency() const override;
	int64 getSecondsSinceEpoch() const override;

	// Moves the tick counter; the calendar clock stays where it is.
	void advanceTicks(uint64 ticks);
	void advanceMilliseconds(uint64 milliseconds);
	void advanceSeconds(double seconds);
	void setTicks(uint64 ticks);
	void setFrequency(int64 frequency);

	void setSecondsSinceEpoch(int64 seconds);
	void advanceCalendarSeconds(int64 seconds);

private:
	TimeSource::Implementation const * const m_previous;
	uint64 m_ticks;
	int64 m_frequency;
	int64 m_secondsSinceEpoch;
};

#endif
