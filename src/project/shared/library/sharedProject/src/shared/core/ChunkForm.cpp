/*
 * Reads and writes the layout of a form wrapped around one chunk. enter opens the form, checks
 * that the next tag is the expected version and reports any other, then opens the chunk by the
 * version tag. Both exit overloads close the chunk before the form, the reverse of opening. insert
 * writes the same two levels with no version check.
 */
#include "shared/core/ChunkForm.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

void ChunkForm::enter(DataFileReadInterface & reader, Tag const tag, Tag const version)
{
	reader.enterForm(tag);
	if (reader.getCurrentTag() != version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);
}

void ChunkForm::exit(DataFileReadInterface & reader)
{
	reader.exitChunk();
	reader.exitForm();
}

void ChunkForm::insert(DataFileWriteInterface & writer, Tag const tag, Tag const version)
{
	writer.insertForm(tag);
	writer.insertChunk(version);
}

void ChunkForm::exit(DataFileWriteInterface & writer)
{
	writer.exitChunk();
	writer.exitForm();
}
