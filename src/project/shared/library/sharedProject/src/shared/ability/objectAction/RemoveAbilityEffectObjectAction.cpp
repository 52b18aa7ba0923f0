/*
 * Supplies the effect-removal kind's tag, name, perform and validation. It also gives the key,
 * dialog title and directory through which its file-name base asks the editor for an ability
 * effect template.
 */
#include "shared/ability/objectAction/RemoveAbilityEffectObjectAction.h"

#include "shared/ability/AbilityEffectInterface.h"

#include "shared/core/ErrorReporter.h"

Tag const RemoveAbilityEffectObjectAction::cms_tag = makeTag("RAEO");
char const * const RemoveAbilityEffectObjectAction::cms_name = "RemoveAbilityEffectObjectAction";

void RemoveAbilityEffectObjectAction::perform(Object & object) const
{
	// An empty name never reaches the ability effect interface.
	if (!getNameValue().isEmpty())
		AbilityEffectInterface::removeAbilityEffect(object, getNameValue());
}

void RemoveAbilityEffectObjectAction::validate(CrcString const & ownerName, void *) const
{
	WARNING(!fileExists(), ("%s %s missing ability effect template %s", ownerName.getString(), cms_name, getNameValue().getString()));
}

char const * RemoveAbilityEffectObjectAction::getKey() const
{
	return "AbilityEffectTemplate";
}

char const * RemoveAbilityEffectObjectAction::getDialogTitle() const
{
	return "Select AbilityEffectTemplate";
}

char const * RemoveAbilityEffectObjectAction::getDirectory() const
{
	return "abilityeffect";
}
