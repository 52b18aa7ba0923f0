#ifndef INCLUDED_AllowAiAttackObjectAction_H
#define INCLUDED_AllowAiAttackObjectAction_H

#include "shared/objectAction/BooleanObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Allows or forbids an AI character to attack. Whatever runs graphs does it; performing does
// nothing here.
//
//   FORM "AAAO" > CHUNK "0000": bool "Allow", true by default
class AllowAiAttackObjectAction : public GameObjectAction<AllowAiAttackObjectAction, BooleanObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	AllowAiAttackObjectAction();

private:
	char const * getKey() const override;
};

#endif
