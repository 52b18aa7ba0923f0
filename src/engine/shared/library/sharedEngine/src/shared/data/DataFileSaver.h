#ifndef INCLUDED_DataFileSaver_H
#define INCLUDED_DataFileSaver_H

#include <cstddef>

// Saves a whole file so that a failure never leaves it half written: the bytes go to a
// temporary file beside it, which then replaces it. Missing parent directories are created.
class DataFileSaver
{
public:
	static bool save(char const * path, void const * bytes, size_t length);
};

#endif
