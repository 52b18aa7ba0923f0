#ifndef INCLUDED_ModifyHealthRatioObjectAction_H
#define INCLUDED_ModifyHealthRatioObjectAction_H

#include "shared/ability/objectAction/RatioObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Sets the object's health to a ratio.
//
//   FORM "MHRA" > CHUNK "0000": the ratio's values
class ModifyHealthRatioObjectAction : public GameObjectAction<ModifyHealthRatioObjectAction, RatioObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
