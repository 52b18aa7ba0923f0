#ifndef INCLUDED_CompleteNewbieQuestsObjectAction_H
#define INCLUDED_CompleteNewbieQuestsObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Completes the player's newbie quests. The zone server acts on it; performing does nothing
// in the client.
//
//   FORM "CNQA" > CHUNK "0000", empty
class CompleteNewbieQuestsObjectAction : public GameObjectAction<CompleteNewbieQuestsObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
