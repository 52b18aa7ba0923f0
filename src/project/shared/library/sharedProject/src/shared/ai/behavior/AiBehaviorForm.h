#ifndef INCLUDED_AiBehaviorForm_H
#define INCLUDED_AiBehaviorForm_H

#include "shared/data/Tag.h"

class DataFileReadInterface;
class DataFileWriteInterface;

// The shape most behaviour kinds share: FORM kind > FORM version > CHUNK "DATA" holding the
// values. Entering reports any version but the kind's two (or one) as unknown, which is fatal.
namespace AiBehaviorForm
{
	// Enters the kind's form, the version form and "DATA"; returns the version read.
	Tag enter(DataFileReadInterface & reader, Tag kind, Tag oldVersion, Tag newVersion);
	void exit(DataFileReadInterface & reader);
	void insert(DataFileWriteInterface & writer, Tag kind, Tag version);
	void exit(DataFileWriteInterface & writer);
	// The kind's form and its version tag, checked against the two it reads.
	Tag enterVersion(DataFileReadInterface & reader, Tag kind, Tag oldVersion, Tag newVersion);
}

#endif
