#ifndef INCLUDED_ChunkForm_H
#define INCLUDED_ChunkForm_H

#include "shared/data/Tag.h"

class DataFileReadInterface;
class DataFileWriteInterface;

// The form of the simple action and prerequisite kinds: FORM tag > CHUNK version, the chunk
// holding the kind's values in a fixed order. One version is read; any other is the fatal
// unknown-version report.
namespace ChunkForm
{
	// Enters the form and its version chunk.
	void enter(DataFileReadInterface & reader, Tag tag, Tag version);
	// Leaves the chunk and the form.
	void exit(DataFileReadInterface & reader);

	void insert(DataFileWriteInterface & writer, Tag tag, Tag version);
	void exit(DataFileWriteInterface & writer);
}

#endif
