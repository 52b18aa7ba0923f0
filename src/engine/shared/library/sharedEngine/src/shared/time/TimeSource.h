#ifndef INCLUDED_TimeSource_H
#define INCLUDED_TimeSource_H

#include "shared/core/Types.h"

// Where the engine reads time: the monotonic tick counter behind Os::getHighResolutionTime
// and Os::getHighResolutionFrequency, and the calendar clock behind Timestamp::now. Without
// an installed implementation the platform's clocks are read; tests install their own so
// that time moves only when they move it.
class TimeSource
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation() = default;
		virtual uint64 getTicks() const = 0;
		virtual int64 getFrequency() const = 0;
		virtual int64 getSecondsSinceEpoch() const = 0;
	};

	// Not owned; null puts the platform's clocks back.
	static void setImplementation(Implementation const * implementation);
	static Implementation const * getImplementation();

	static int64 getSecondsSinceEpoch();
};

#endif
