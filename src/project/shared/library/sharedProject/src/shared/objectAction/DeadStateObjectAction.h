#ifndef INCLUDED_DeadStateObjectAction_H
#define INCLUDED_DeadStateObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Puts the player into the dead state, which the zone server does. Unlike the other kinds
// without data, its version block is a form, and a chunk there is the reader's format error:
//
//   FORM "DSOA" > FORM "0000", empty
class DeadStateObjectAction : public GameObjectAction<DeadStateObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void write(DataFileWriteInterface & writer) const override;
	void load(DataFileReadInterface & reader);
};

#endif
