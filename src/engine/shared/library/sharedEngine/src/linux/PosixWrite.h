#ifndef INCLUDED_PosixWrite_H
#define INCLUDED_PosixWrite_H

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace PosixWrite
{
	// Writes every byte, retrying interrupted and short writes; false on an error.
	inline bool writeAll(int const descriptor, void const * const data, size_t length)
	{
		char const * bytes = static_cast<char const *>(data);
		while (length > 0)
		{
			ssize_t const written = ::write(descriptor, bytes, length);
			if (written < 0)
			{
				if (errno == EINTR)
					continue;
				return false;
			}
			bytes += written;
			length -= static_cast<size_t>(written);
		}
		return true;
	}
}

#endif
