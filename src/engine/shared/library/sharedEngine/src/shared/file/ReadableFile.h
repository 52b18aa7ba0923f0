#ifndef INCLUDED_ReadableFile_H
#define INCLUDED_ReadableFile_H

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
}

#endif
