#ifndef INCLUDED_ResetFreeElixirTimerObjectAction_H
#define INCLUDED_ResetFreeElixirTimerObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Starts the player's wait for a free elixir afresh. The one action of the game library that
// does something in the client: it fires "ResetFreeElixirTimerEvent" on the object's own
// event context, for whatever listens there; the client itself does not.
//
//   FORM "RETA" > CHUNK "0000", empty
class ResetFreeElixirTimerObjectAction : public GameObjectAction<ResetFreeElixirTimerObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void perform(Object & object) const override;
};

#endif
