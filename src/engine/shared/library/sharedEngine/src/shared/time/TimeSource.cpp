/*
 * Holds an optional, non-owned implementation in a static pointer; getSecondsSinceEpoch asks it
 * when set and otherwise falls back to the C library's time.
 */
#include "shared/time/TimeSource.h"

#include <ctime>

namespace TimeSourceNamespace
{
	TimeSource::Implementation const * ms_timeSourceImplementation = nullptr;
}

using namespace TimeSourceNamespace;

void TimeSource::setImplementation(Implementation const * const implementation)
{
	ms_timeSourceImplementation = implementation;
}

TimeSource::Implementation const * TimeSource::getImplementation()
{
	return ms_timeSourceImplementation;
}

int64 TimeSource::getSecondsSinceEpoch()
{
	if (ms_timeSourceImplementation)
		return ms_timeSourceImplementation->getSecondsSinceEpoch();
	return static_cast<int64>(time(nullptr));
}
