/*
 * Copies a test's bytes into a new buffer of FileContents.
 */
#include "testSupport/TestFileContents.h"

#include <cstring>

FileContents TestFileContents::copyOf(void const * const bytes, size_t const length)
{
	FileContents contents;
	// A zero length still gets a one-byte buffer, and the copy is skipped.
	contents.data.reset(new uint8[length > 0 ? length : 1]);
	if (length > 0)
		memcpy(contents.data.get(), bytes, length);
	// The length is narrowed to int32.
	contents.length = static_cast<int32>(length);
	return contents;
}

FileContents TestFileContents::copyOf(std::string const & bytes)
{
	return copyOf(bytes.data(), bytes.size());
}
