#ifndef INCLUDED_BufferLock_H
#define INCLUDED_BufferLock_H

// The checks of every buffer lock: nothing to lock, or more than the buffer holds, is a
// broken promise of the caller. The buffer's class and its elements ("indices",
// "vertices") name the report.
namespace BufferLock
{
	void checkCount(char const * bufferName, char const * elementName, int count);
	void checkRange(char const * bufferName, char const * elementName, int first, int count, int limit);
}

#endif
