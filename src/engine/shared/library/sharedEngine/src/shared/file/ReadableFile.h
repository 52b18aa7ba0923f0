#ifndef INCLUDED_ReadableFile_H
#define INCLUDED_ReadableFile_H

struct FileContents;

// Whether a file at a path would open for reading, where one status call settles it: a
// missing file or a directory does not; a regular file of ours with the owner's read
// permission and a 32-bit length does. Anything else (another owner, another kind, another
// failure) is unknown, and the caller opens it to find out.
namespace ReadableFile
{
	enum class Answer
	{
		yes,
		no,
		unknown
	};

	Answer check(char const * path);

	// The whole of a file at a path as a StdioFile reads it, without a stream: a regular
	// file's length from the one status call of the open file, another kind's by seeking to
	// its end; then the bytes really read. Yes with the contents; no where a StdioFile would
	// fail or not open (no such file, a directory, longer than 32 bits, a failed read or
	// close). Unknown only without a path.
	Answer read(char const * path, FileContents & contents);
}

#endif
