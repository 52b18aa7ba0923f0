#ifndef INCLUDED_EventNameTableFile_H
#define INCLUDED_EventNameTableFile_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"

#include <vector>

// The layout the event-name tables share:
//
//   FORM <form> > CHUNK "0000": names (strings) to the end of the chunk
//   FORM <form> > FORM "0001" > CHUNK "DATA": names to the end of the chunk; CHUNK "DEPR", skipped
//
// Any other version is fatal.
namespace EventNameTableFile
{
	// Opens the file (a missing file is fatal) while its name is on the fetch stack and
	// replaces the names with the file's, sorted by text.
	void load(char const * fileName, Tag formTag, std::vector<CrcString> & names);
	// The first name of the list whose CRC is the id, in list order; null for none.
	CrcString const * findByCrc(std::vector<CrcString> const & names, uint32 crc);
}

#endif
