#ifndef INCLUDED_AiObjectPrerequisite_H
#define INCLUDED_AiObjectPrerequisite_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

// The base of the prerequisites on an AI character's graph state (its counters, timers,
// behaviour status and target): their form is named by the kind's tag. All but the target
// test answer false here, as nothing runs graphs.
class AiObjectPrerequisite : public ObjectPrerequisite
{
protected:
	virtual Tag getTag() const = 0;
};

#endif
