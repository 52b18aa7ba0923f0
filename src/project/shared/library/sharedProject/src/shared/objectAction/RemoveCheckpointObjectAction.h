#ifndef INCLUDED_RemoveCheckpointObjectAction_H
#define INCLUDED_RemoveCheckpointObjectAction_H

#include "shared/objectAction/CheckpointObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Clears a checkpoint, a character flag, of the player. The zone server keeps the player's record; performing does nothing here.
//
//   FORM "UCPO" > CHUNK "0000": string "Checkpoint"
class RemoveCheckpointObjectAction : public GameObjectAction<RemoveCheckpointObjectAction, CheckpointObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
