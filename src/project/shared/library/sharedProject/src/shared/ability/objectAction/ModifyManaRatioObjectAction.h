#ifndef INCLUDED_ModifyManaRatioObjectAction_H
#define INCLUDED_ModifyManaRatioObjectAction_H

#include "shared/ability/objectAction/RatioObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Sets the object's mana to a ratio.
//
//   FORM "MMRA" > CHUNK "0000": the ratio's values
class ModifyManaRatioObjectAction : public GameObjectAction<ModifyManaRatioObjectAction, RatioObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
