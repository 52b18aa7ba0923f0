/*
 * Gives the counter-modifying action its tag, name, default modifier of 1 and key "modifier", and
 * warns when validating a zero modifier.
 */
#include "shared/ai/objectAction/ModifyAiCounterObjectAction.h"

#include "shared/core/ErrorReporter.h"

Tag const ModifyAiCounterObjectAction::cms_tag = makeTag("MCOA");
char const * const ModifyAiCounterObjectAction::cms_name = "ModifyAiCounterObjectAction";

ModifyAiCounterObjectAction::ModifyAiCounterObjectAction() :
	GameObjectAction(1)
{
}

char const * ModifyAiCounterObjectAction::getKey() const
{
	return "modifier";
}

void ModifyAiCounterObjectAction::validate(CrcString const & ownerName, void * const context) const
{
	// Warns first, then still runs the base counter check, so both reports can appear.
	WARNING(getValue() == 0, ("%s contains ModifyAiCounterObjectAction that modifies counter [%s] by 0", ownerName.getString(), getCounterName().getString()));
	AiCounterObjectAction::validate(ownerName, context);
}
