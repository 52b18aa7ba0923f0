/*
 * Supplies the boolean attack action's tag, class name, a default of true and its value's key
 * "Allow".
 */
#include "shared/ai/objectAction/AllowAiAttackObjectAction.h"

Tag const AllowAiAttackObjectAction::cms_tag = makeTag("AAAO");
char const * const AllowAiAttackObjectAction::cms_name = "AllowAiAttackObjectAction";

AllowAiAttackObjectAction::AllowAiAttackObjectAction() :
	GameObjectAction(true)
{
}

char const * AllowAiAttackObjectAction::getKey() const
{
	return "Allow";
}
