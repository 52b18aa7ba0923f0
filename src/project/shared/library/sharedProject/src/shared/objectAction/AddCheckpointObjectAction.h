#ifndef INCLUDED_AddCheckpointObjectAction_H
#define INCLUDED_AddCheckpointObjectAction_H

#include "shared/objectAction/CheckpointObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Sets a checkpoint, a character flag, on the player. The zone server keeps the player's record; performing does nothing here.
//
//   FORM "SCPO" > CHUNK "0000": string "Checkpoint"
class AddCheckpointObjectAction : public GameObjectAction<AddCheckpointObjectAction, CheckpointObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
