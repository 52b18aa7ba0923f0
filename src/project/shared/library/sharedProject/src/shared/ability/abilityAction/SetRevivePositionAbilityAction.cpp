/*
 * Binds the dataless form to the "SRVP" tag and gives it the one behaviour these dataless kinds
 * show here. perform fires SetRevivePositionEvent on the target with the caster's world position.
 * Reading and writing come from the dataless base.
 */
#include "shared/ability/abilityAction/SetRevivePositionAbilityAction.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/ability/abilityAction/AbilityActionFactory.h"

#include "shared/object/Object.h"

Tag const SetRevivePositionAbilityAction::cms_tag = makeTag("SRVP");
char const * const SetRevivePositionAbilityAction::cms_className = "SetRevivePositionAbilityAction";

void SetRevivePositionAbilityAction::install()
{
	AbilityActionFactory::installKind<SetRevivePositionAbilityAction>();
}

SetRevivePositionAbilityAction::SetRevivePositionAbilityAction() = default;

// The base reads the empty form under this kind's tag.
SetRevivePositionAbilityAction::SetRevivePositionAbilityAction(DataFileReadInterface & reader) :
	DatalessAbilityAction(cms_tag, reader)
{
}

Tag SetRevivePositionAbilityAction::getTag() const
{
	return cms_tag;
}

char const * SetRevivePositionAbilityAction::getName() const
{
	return cms_className;
}

void SetRevivePositionAbilityAction::perform(Object & caster, Object & target) const
{
	SetRevivePositionEvent::fire(target, caster.getPosition_w());
}
