/*
 * Fills a buffer from the kernel's random source, retrying short reads and interruptions; any
 * other error zeroes the buffer and returns false.
 */
#include "shared/random/SystemRandom.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

bool SystemRandom::fill(void * const buffer, size_t const size)
{
	unsigned char * const bytes = static_cast<unsigned char *>(buffer);
	size_t filled = 0;
	while (filled < size)
	{
		ssize_t const result = getrandom(bytes + filled, size - filled, 0);
		if (result > 0)
			filled += static_cast<size_t>(result);
		else if (result < 0 && errno != EINTR)
		{
			memset(bytes, 0, size);
			return false;
		}
	}
	return true;
}
