#ifndef INCLUDED_SpawnerResetObjectAction_H
#define INCLUDED_SpawnerResetObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/spawning/objectAction/SpawnerObjectAction.h"

// Puts the spawners of the given object template around the acting object back to their
// initial state.
//
//   FORM "SPRA" > CHUNK "0000": the spawner action's values
class SpawnerResetObjectAction : public GameObjectAction<SpawnerResetObjectAction, SpawnerObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
