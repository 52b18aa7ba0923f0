/*
 * Supplies the counter-setting action's tag, class name, a default new value of 0 and the data key
 * "newValue".
 */
#include "shared/ai/objectAction/SetAiCounterObjectAction.h"

Tag const SetAiCounterObjectAction::cms_tag = makeTag("SCOA");
char const * const SetAiCounterObjectAction::cms_name = "SetAiCounterObjectAction";

SetAiCounterObjectAction::SetAiCounterObjectAction() :
	GameObjectAction(0)
{
}

char const * SetAiCounterObjectAction::getKey() const
{
	return "newValue";
}
