/*
 * Holds the base class's defaults and list helpers. The helpers skip empty pointers, and the base
 * gives both amounts as 0 with no validation, so a kind overrides only what it needs.
 */
#include "shared/ability/abilityAction/AbilityAction.h"

void AbilityAction::callValidate(std::shared_ptr<AbilityAction const> const & action, CrcString const & ownerName)
{
	if (action)
		action->validate(ownerName);
}

void AbilityAction::performActions(List const & actions, Object & caster, Object & target)
{
	for (std::shared_ptr<AbilityAction const> const & action : actions)
		if (action)
			action->perform(caster, target);
}

AbilityAction::AbilityAction() = default;

AbilityAction::~AbilityAction() = default;

float AbilityAction::getMinimumDamage(StatisticData const &, int) const
{
	return 0.0f;
}

float AbilityAction::getMaximumDamage(StatisticData const &, int) const
{
	return 0.0f;
}

void AbilityAction::validate(CrcString const &) const
{
}
