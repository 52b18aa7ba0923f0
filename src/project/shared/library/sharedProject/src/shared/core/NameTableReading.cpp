/*
 * Reads chunks that hold only names into a list of names.
 */
#include "shared/core/NameTableReading.h"

#include "shared/data/DataFileReadInterface.h"

void NameTableReading::readNamesToEndOfChunk(DataFileReadInterface & reader, std::vector<CrcString> & names)
{
	// Each name fills a new element at the back, so earlier entries are kept and an empty chunk
	// appends nothing.
	while (!reader.isAtEndOfChunk())
		reader.readString(names.emplace_back());
}

void NameTableReading::readNameChunk(DataFileReadInterface & reader, Tag const tag, std::vector<CrcString> & names)
{
	reader.enterChunk(tag);
	readNamesToEndOfChunk(reader, names);
	reader.exitChunk();
}
