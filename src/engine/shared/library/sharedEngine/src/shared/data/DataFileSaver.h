#ifndef INCLUDED_DataFileSaver_H
#define INCLUDED_DataFileSaver_H

#include <cstddef>

// Saves a whole file so that a failure never leaves it half written: the bytes go to a
// temporary file beside it, which then replaces it. Missing parent directories are created.
class DataFileSaver
{
public:
	enum Access
	{
		// A replaced file keeps its permissions; a new one is readable by all (0644).
		A_keep,
		// Readable and writable by the owner only (0600), whatever the file had: for the
		// player's own data.
		A_ownerOnly
	};

	static bool save(char const * path, void const * bytes, size_t length, Access access = A_keep);
};

#endif
