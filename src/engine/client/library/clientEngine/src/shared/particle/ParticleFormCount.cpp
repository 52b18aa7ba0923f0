/*
 * Raises the reader's format error when a count read from a particle file cannot hold: a negative
 * count, or one claiming more forms than remain.
 */
#include "shared/particle/ParticleFormCount.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"

void ParticleFormCount::checkNotNegative(DataFileReadInterface & reader, char const * const countName, int32 const count)
{
	if (count < 0)
		DataFileError::throwFormatError("[%s] %s is %d, path=[%s]", reader.getFileName().getString(), countName, count, reader.getCurrentPath().c_str());
}

void ParticleFormCount::checkFormFollows(DataFileReadInterface & reader, char const * const countName, int32 const count, int32 const index)
{
	// Called before each form is read, so index is how many forms were already read.
	if (reader.isAtEndOfForm())
		DataFileError::throwFormatError("[%s] %s is %d, but only %d forms follow, path=[%s]", reader.getFileName().getString(), countName, count, index, reader.getCurrentPath().c_str());
}
