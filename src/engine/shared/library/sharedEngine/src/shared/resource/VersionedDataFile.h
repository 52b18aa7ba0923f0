#ifndef INCLUDED_VersionedDataFile_H
#define INCLUDED_VersionedDataFile_H

#include "shared/data/Tag.h"

#include <initializer_list>

class DataFileReadInterface;

// How a static table reads its one data file: opened through the data-file reader inside a
// loading bracket (what a missing file does is the open's allowFailure and warnOnFailure),
// the outer form entered, and the reader, at the version form, handed to the table's load
// function when the version is one the table knows; another version is fatal.
class VersionedDataFile
{
public:
	typedef void (*LoadFunction)(DataFileReadInterface & reader, Tag version);

	static void load(char const * fileName, bool allowFailure, bool warnOnFailure, Tag formTag, std::initializer_list<Tag> versions, LoadFunction loadFunction);
};

#endif
