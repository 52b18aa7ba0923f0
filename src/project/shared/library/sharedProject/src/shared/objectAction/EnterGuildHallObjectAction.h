#ifndef INCLUDED_EnterGuildHallObjectAction_H
#define INCLUDED_EnterGuildHallObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Enters the player's own guild hall, which the zone server finds.
//
//   FORM "EGOA" > CHUNK "0000", empty
class EnterGuildHallObjectAction : public GameObjectAction<EnterGuildHallObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
