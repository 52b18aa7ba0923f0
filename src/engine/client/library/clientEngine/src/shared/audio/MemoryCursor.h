#ifndef INCLUDED_MemoryCursor_H
#define INCLUDED_MemoryCursor_H

#include "shared/core/Types.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Bytes in memory and a position over them, as the audio decoders' read and seek callbacks
// want them: a read takes what is left up to the count asked; a seek outside the bytes is
// refused and moves nothing.
struct MemoryCursor
{
	unsigned char const * data;
	size_t size;
	size_t position;

	size_t read(void * const destination, size_t const count)
	{
		size_t const taken = std::min(count, size - position);
		memcpy(destination, data + position, taken);
		position += taken;
		return taken;
	}

	// From SEEK_SET, SEEK_CUR or SEEK_END; false for another origin or a place outside.
	bool seek(int64 const offset, int const whence)
	{
		int64 base = 0;
		if (whence == SEEK_CUR)
			base = static_cast<int64>(position);
		else if (whence == SEEK_END)
			base = static_cast<int64>(size);
		else if (whence != SEEK_SET)
			return false;
		if (offset < -base || offset > static_cast<int64>(size) - base)
			return false;
		position = static_cast<size_t>(base + offset);
		return true;
	}
};

#endif
