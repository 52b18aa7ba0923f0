#ifndef INCLUDED_RemoveZoneFlagObjectAction_H
#define INCLUDED_RemoveZoneFlagObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ZoneFlagObjectAction.h"

// Clears a zone flag. The zone server keeps the player's record; performing does nothing here.
//
//   FORM "RZFO" > CHUNK "0000": string "ZoneFlag"
class RemoveZoneFlagObjectAction : public GameObjectAction<RemoveZoneFlagObjectAction, ZoneFlagObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	static std::shared_ptr<ObjectAction> defaultCreate();
};

#endif
