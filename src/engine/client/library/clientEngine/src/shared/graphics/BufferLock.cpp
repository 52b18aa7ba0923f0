/*
 * Stops the program when a buffer lock asks for no elements, a negative count, a negative first
 * element, or a range ending past the buffer's limit. checkRange runs checkCount first.
 */
#include "shared/graphics/BufferLock.h"

#include "shared/core/ErrorReporter.h"

void BufferLock::checkCount(char const * const bufferName, char const * const elementName, int const count)
{
	FATAL(count == 0, ("%s::lock: attempting to lock 0 %s", bufferName, elementName));
	FATAL(count < 0, ("%s::lock: attempting to lock %d %s", bufferName, count, elementName));
}

void BufferLock::checkRange(char const * const bufferName, char const * const elementName, int const first, int const count, int const limit)
{
	checkCount(bufferName, elementName, count);
	FATAL(first < 0, ("%s::lock: attempting to lock from %s %d", bufferName, elementName, first));
	// In 64 bits: first + count must not wrap past the limit.
	long long const end = static_cast<long long>(first) + count;
	// Example: first 10, count 5 and limit 15 pass, since a range ending exactly at the limit is
	// allowed; count 6 fails.
	FATAL(end > limit, ("%s::lock: size overflow (%lld > %d)", bufferName, end, limit));
}
