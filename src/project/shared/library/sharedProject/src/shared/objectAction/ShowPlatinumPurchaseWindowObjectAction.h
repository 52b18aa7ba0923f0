#ifndef INCLUDED_ShowPlatinumPurchaseWindowObjectAction_H
#define INCLUDED_ShowPlatinumPurchaseWindowObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Opens the window where the player buys platinum; the zone server asks for it.
//
//   FORM "SPPW" > CHUNK "0000", empty
class ShowPlatinumPurchaseWindowObjectAction : public GameObjectAction<ShowPlatinumPurchaseWindowObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
