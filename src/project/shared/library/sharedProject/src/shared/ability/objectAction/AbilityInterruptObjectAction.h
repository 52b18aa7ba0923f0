#ifndef INCLUDED_AbilityInterruptObjectAction_H
#define INCLUDED_AbilityInterruptObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Interrupts the object's ability. The zone server does it; performing does nothing here.
// Unlike the other kinds without data its version is a form:
//
//   FORM "AINT" > FORM "0000", empty
class AbilityInterruptObjectAction : public GameObjectAction<AbilityInterruptObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void write(DataFileWriteInterface & writer) const override;
	void load(DataFileReadInterface & reader);
};

#endif
