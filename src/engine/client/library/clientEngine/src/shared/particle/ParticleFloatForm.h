#ifndef INCLUDED_ParticleFloatForm_H
#define INCLUDED_ParticleFloatForm_H

#include "shared/data/Tag.h"

class DataFileReadInterface;
class DataFileWriteInterface;

// The file form that the shapes and the death criteria share: the kind's form, a version
// chunk inside it, and the kind's floats in a fixed order.
//
//   FORM <tag> > CHUNK <version> > float × count
namespace ParticleFloatForm
{
	// Any version but the one given is fatal "[%s] unknown version tag %s, path=[%s]".
	void read(DataFileReadInterface & reader, Tag tag, Tag version, float * values, int count);
	// Each float under its name.
	void write(DataFileWriteInterface & writer, Tag tag, Tag version, float const * values, char const * const * names, int count);
}

#endif
