#ifndef INCLUDED_FuzzDataKit_H
#define INCLUDED_FuzzDataKit_H

#include "testSupport/TestDataKit.h"

#include <cstddef>
#include <cstdint>

// For fuzz targets that feed their input through the file system: the engine installed once,
// over a data kit of its own, with fatal reports thrown back to the target and warnings
// dropped (QuietThrowingErrorHandler). The target writes each input into the kit.
class FuzzDataKit
{
public:
	static TestDataKit & get();
	// Puts the starter kit's file of that name back, or removes the file when the starter kit
	// has none: a target whose input goes through a chain that loads several files leaves the
	// others as the start-up has them.
	static void restoreStarterFile(char const * fileName);
	// Writes an input as the kit's file of that name; an empty input removes the file, so a
	// target also meets a missing file.
	static void writeInput(char const * fileName, uint8_t const * data, size_t size);
};

#endif
