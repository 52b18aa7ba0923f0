#ifndef INCLUDED_DataFileUtilities_H
#define INCLUDED_DataFileUtilities_H

class DataFileReadInterface;

// Helpers shared by the loaders of data files.
namespace DataFileUtilities
{
	// Fatal: the reader's current tag is not one the loader knows.
	[[noreturn]] void reportUnknownTag(DataFileReadInterface & reader);
	// Fatal: the loader's form holds a version it does not read.
	[[noreturn]] void reportUnknownVersionTag(DataFileReadInterface & reader);
}

#endif
