#ifndef INCLUDED_TestFileContents_H
#define INCLUDED_TestFileContents_H

#include "shared/file/File.h"

#include <cstddef>
#include <string>

// File contents made from bytes a test or fuzz target holds, for a MemoryFile over them.
class TestFileContents
{
public:
	// A copy of the bytes (at most 2 GiB); the buffer is never null, even for no bytes.
	static FileContents copyOf(void const * bytes, size_t length);
	static FileContents copyOf(std::string const & bytes);
};

#endif
