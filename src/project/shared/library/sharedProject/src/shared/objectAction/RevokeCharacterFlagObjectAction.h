#ifndef INCLUDED_RevokeCharacterFlagObjectAction_H
#define INCLUDED_RevokeCharacterFlagObjectAction_H

#include "shared/objectAction/CharacterFlagObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Revokes a character flag of the player. The zone server keeps the player's record; performing does nothing here.
//
//   FORM "RCFA" > CHUNK "0000": string "Flag"
class RevokeCharacterFlagObjectAction : public GameObjectAction<RevokeCharacterFlagObjectAction, CharacterFlagObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
