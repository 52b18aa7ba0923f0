#ifndef INCLUDED_ParticleFormCount_H
#define INCLUDED_ParticleFormCount_H

#include "shared/core/Types.h"

class DataFileReadInterface;

// The counts of a particle file say how many forms follow them, and each count is an int32 of
// the file: the readers trust none of them beyond the forms that are really there, so a bad
// count neither loops for ever nor reads past its form. Both failures are the reader's
// format error naming the file, the count and its value.
namespace ParticleFormCount
{
	// A negative count.
	void checkNotNegative(DataFileReadInterface & reader, char const * countName, int32 count);
	// Before reading form number `index` of `count`: the enclosing form has nothing left.
	void checkFormFollows(DataFileReadInterface & reader, char const * countName, int32 count, int32 index);
}

#endif
