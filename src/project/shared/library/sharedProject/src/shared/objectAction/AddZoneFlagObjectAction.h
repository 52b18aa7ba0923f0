#ifndef INCLUDED_AddZoneFlagObjectAction_H
#define INCLUDED_AddZoneFlagObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ZoneFlagObjectAction.h"

// Sets a zone flag. The zone server keeps the player's record; performing does nothing here.
//
//   FORM "AZFO" > CHUNK "0000": string "ZoneFlag"
class AddZoneFlagObjectAction : public GameObjectAction<AddZoneFlagObjectAction, ZoneFlagObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	static std::shared_ptr<ObjectAction> defaultCreate();
};

#endif
