#ifndef INCLUDED_GrantCharacterFlagObjectAction_H
#define INCLUDED_GrantCharacterFlagObjectAction_H

#include "shared/objectAction/CharacterFlagObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Grants the player a character flag. The zone server keeps the player's record; performing does nothing here.
//
//   FORM "GCFA" > CHUNK "0000": string "Flag"
class GrantCharacterFlagObjectAction : public GameObjectAction<GrantCharacterFlagObjectAction, CharacterFlagObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
