#ifndef INCLUDED_ClientEngineConfig_H
#define INCLUDED_ClientEngineConfig_H

#include "shared/core/Types.h"

#include <string>

class DataFileReadInterface;

// The client engine's configuration values, read from two data files: the shared file
// "system/client_engine_config_shared.xml" (interval texts and timings) and the platform file
// "system/client_engine_config_platform.xml" (the user interface's reference resolution and
// dots per inch, and the skeletal detail radii). One set for the program; the defaults hold
// until the files are read, at install and again on every InitializeChain run, so that
// patched files take effect without a restart, and again from the exit chain on. A missing file or an unknown version is fatal.
//
// The interval formats are printf formats that the user interface hands two integers; a
// configured one that is not exactly two integer conversions is replaced by its default.
class ClientEngineConfig
{
public:
	static char const * const cms_sharedFileName;
	static char const * const cms_platformFileName;

	// Reads both files and puts the loader on the InitializeChain as "ClientEngineConfig".
	static void install();

	// Interval texts: (days, hours), (hours, minutes) and (minutes, seconds).
	static std::string const & getDayHourFormat();
	static std::string const & getHourMinuteFormat();
	static std::string const & getMinuteSecondFormat();
	static float getSampleReplayInterval();
	static float getScrollSettleTime();

	static int32 getUiReferenceWidth();
	static int32 getUiReferenceHeight();
	static float getReferenceDpi();
	static float getSkeletalDetailRadius();
	static float getSkeletalRadiusThreshold();

	// The two files' forms "CECF", from a reader at the form; an unknown version is fatal.
	static void readShared(DataFileReadInterface & reader);
	static void readPlatform(DataFileReadInterface & reader);

	// True when the text's conversions are exactly two integer conversions ("%%" aside).
	static bool isIntervalFormat(char const * format);

private:
	static void load();
	static void remove();
};

#endif
