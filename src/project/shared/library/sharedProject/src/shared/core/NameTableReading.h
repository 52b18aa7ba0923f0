#ifndef INCLUDED_NameTableReading_H
#define INCLUDED_NameTableReading_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

#include <vector>

class DataFileReadInterface;

// What the game's name tables share in reading: a chunk that is nothing but names, one
// string after another until the chunk ends.
namespace NameTableReading
{
	// Appends the names left in the chunk the reader is in.
	void readNamesToEndOfChunk(DataFileReadInterface & reader, std::vector<CrcString> & names);
	// Enters the chunk of that tag (a required one), appends its names and leaves it.
	void readNameChunk(DataFileReadInterface & reader, Tag tag, std::vector<CrcString> & names);
}

#endif
