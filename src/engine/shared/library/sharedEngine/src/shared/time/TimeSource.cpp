#include "shared/time/TimeSource.h"

#include <ctime>

namespace TimeSourceNamespace
{
	TimeSource::Implementation const * ms_implementation = nullptr;
}

using namespace TimeSourceNamespace;

void TimeSource::setImplementation(Implementation const * const implementation)
{
	ms_implementation = implementation;
}

TimeSource::Implementation const * TimeSource::getImplementation()
{
	return ms_implementation;
}

int64 TimeSource::getSecondsSinceEpoch()
{
	if (ms_implementation)
		return ms_implementation->getSecondsSinceEpoch();
	return static_cast<int64>(time(nullptr));
}
