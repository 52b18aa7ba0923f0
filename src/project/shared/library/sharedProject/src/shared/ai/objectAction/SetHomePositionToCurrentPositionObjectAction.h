#ifndef INCLUDED_SetHomePositionToCurrentPositionObjectAction_H
#define INCLUDED_SetHomePositionToCurrentPositionObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Makes an AI character's current position its home. Whatever runs graphs does it;
// performing does nothing here.
//
//   FORM "SHPA" > CHUNK "0000", empty
class SetHomePositionToCurrentPositionObjectAction : public GameObjectAction<SetHomePositionToCurrentPositionObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
