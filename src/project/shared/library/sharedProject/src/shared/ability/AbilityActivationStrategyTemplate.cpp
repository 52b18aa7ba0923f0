/*
 * Default construction and destruction of the abstract base, and a validate that reports nothing.
 */
#include "shared/ability/AbilityActivationStrategyTemplate.h"

AbilityActivationStrategyTemplate::AbilityActivationStrategyTemplate() = default;

AbilityActivationStrategyTemplate::~AbilityActivationStrategyTemplate() = default;

void AbilityActivationStrategyTemplate::validate(AbilityTemplate const &) const
{
}
