#ifndef INCLUDED_SkipTutorialObjectAction_H
#define INCLUDED_SkipTutorialObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Skips the whole tutorial; the zone server asks for it.
//
//   FORM "STOA" > CHUNK "0000", empty
class SkipTutorialObjectAction : public GameObjectAction<SkipTutorialObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
