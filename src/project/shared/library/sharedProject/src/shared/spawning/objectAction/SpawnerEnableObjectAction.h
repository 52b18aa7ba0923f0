#ifndef INCLUDED_SpawnerEnableObjectAction_H
#define INCLUDED_SpawnerEnableObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/spawning/objectAction/SpawnerObjectAction.h"

// Switches on the spawners of the given object template around the acting object.
//
//   FORM "SPEA" > CHUNK "0000": the spawner action's values
class SpawnerEnableObjectAction : public GameObjectAction<SpawnerEnableObjectAction, SpawnerObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
