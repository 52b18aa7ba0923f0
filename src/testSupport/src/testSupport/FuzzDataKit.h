#ifndef INCLUDED_FuzzDataKit_H
#define INCLUDED_FuzzDataKit_H

#include "testSupport/TestDataKit.h"

// For fuzz targets that feed their input through the file system: the engine installed once,
// over a data kit of its own, with fatal reports thrown back to the target and warnings
// dropped (QuietThrowingErrorHandler). The target writes each input into the kit.
class FuzzDataKit
{
public:
	static TestDataKit & get();
};

#endif
