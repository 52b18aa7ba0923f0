#ifndef INCLUDED_SystemRandom_H
#define INCLUDED_SystemRandom_H

#include <cstddef>

// Unpredictable bytes from the operating system, for identifiers and key material.
class SystemRandom
{
public:
	// False when the system could not supply all the bytes; the buffer is then zeroed.
	static bool fill(void * buffer, size_t size);
};

#endif
