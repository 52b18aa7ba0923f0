#ifndef INCLUDED_CompleteZoneObjectAction_H
#define INCLUDED_CompleteZoneObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Completes the zone. The zone server does it; performing does nothing here.
//
//   FORM "CZOA" > CHUNK "0000", empty
class CompleteZoneObjectAction : public GameObjectAction<CompleteZoneObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
