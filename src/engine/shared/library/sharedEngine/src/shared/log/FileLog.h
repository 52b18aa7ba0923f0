#ifndef INCLUDED_FileLog_H
#define INCLUDED_FileLog_H

#include "shared/core/Types.h"

// Installs the file targets of the log: one for each "filePrefix%d" of "SharedEngine/FileLog"
// (0, 1, ... up to the first missing number). Each writes tab-separated records into files
// named "<prefix>_<start time>_<number>.log", moving to the next number when a file reaches
// "maximumSize" bytes or is older than "newFileIntervalSeconds" (0: never by age, which is
// measured on the engine's calendar clock, Timestamp::now).
class FileLog
{
public:
	static void install();
};

#endif
