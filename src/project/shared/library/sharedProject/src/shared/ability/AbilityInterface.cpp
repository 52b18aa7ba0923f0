#include "shared/ability/AbilityInterface.h"

#include "shared/object/Object.h"

namespace AbilityInterfaceNamespace
{
	std::shared_ptr<AbilityInterface::Implementation> ms_implementation;
}

AbilityInterface::Implementation::~Implementation() = default;

void AbilityInterface::install(std::shared_ptr<Implementation> const & implementation)
{
	std::shared_ptr<Implementation> const earlier = AbilityInterfaceNamespace::ms_implementation;
	AbilityInterfaceNamespace::ms_implementation = implementation;
}

AbilityInterface::Implementation * AbilityInterface::getImplementation()
{
	return AbilityInterfaceNamespace::ms_implementation.get();
}

std::shared_ptr<Object> AbilityInterface::createChargeClientEffect(Object & caster, AbilityTemplate const & abilityTemplate, int const chargeLevel)
{
	return AbilityInterfaceNamespace::ms_implementation ? AbilityInterfaceNamespace::ms_implementation->createChargeClientEffect(caster, abilityTemplate, chargeLevel) : nullptr;
}

void AbilityInterface::onChargeCancelled(Object & caster, AbilityTemplate const & abilityTemplate, int const chargeLevel)
{
	if (AbilityInterfaceNamespace::ms_implementation)
		AbilityInterfaceNamespace::ms_implementation->onChargeCancelled(caster, abilityTemplate, chargeLevel);
}

void AbilityInterface::onCasterStartActivation(Object & caster, AbilityTemplate const & abilityTemplate)
{
	if (AbilityInterfaceNamespace::ms_implementation)
		AbilityInterfaceNamespace::ms_implementation->onCasterStartActivation(caster, abilityTemplate);
}

void AbilityInterface::onCasterEndActivation(Object & caster, AbilityTemplate const & abilityTemplate)
{
	if (AbilityInterfaceNamespace::ms_implementation)
		AbilityInterfaceNamespace::ms_implementation->onCasterEndActivation(caster, abilityTemplate);
}

void AbilityInterface::onPerformAbilityOnTarget(Object & target, std::shared_ptr<Object> const & context, AbilityTemplate const & abilityTemplate)
{
	if (AbilityInterfaceNamespace::ms_implementation)
		AbilityInterfaceNamespace::ms_implementation->onPerformAbilityOnTarget(target, context, abilityTemplate);
}
