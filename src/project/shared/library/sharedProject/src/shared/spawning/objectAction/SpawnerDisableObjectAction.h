#ifndef INCLUDED_SpawnerDisableObjectAction_H
#define INCLUDED_SpawnerDisableObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/spawning/objectAction/SpawnerObjectAction.h"

// Switches off the spawners of the given object template around the acting object.
//
//   FORM "SPDA" > CHUNK "0000": the spawner action's values
class SpawnerDisableObjectAction : public GameObjectAction<SpawnerDisableObjectAction, SpawnerObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
