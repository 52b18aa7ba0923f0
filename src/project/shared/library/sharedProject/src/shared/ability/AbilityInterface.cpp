/*
 * Holds the one installed AbilityInterface implementation and forwards each ability notice to it.
 * With nothing installed, or after installing an empty pointer, the void notices do nothing and
 * createChargeEffect returns an empty pointer, so callers need not check first.
 */
#include "shared/ability/AbilityInterface.h"

#include "shared/object/Object.h"

namespace AbilityInterfaceNamespace
{
	std::shared_ptr<AbilityInterface::Implementation> ms_implementation;
}

AbilityInterface::Implementation::~Implementation() = default;

void AbilityInterface::install(std::shared_ptr<Implementation> const & implementation)
{
	// Keeping the old implementation alive until install returns means its destructor, if this
	// held the last reference, runs only after the new one is in place.
	std::shared_ptr<Implementation> const earlier = AbilityInterfaceNamespace::ms_implementation;
	AbilityInterfaceNamespace::ms_implementation = implementation;
}

AbilityInterface::Implementation * AbilityInterface::getImplementation()
{
	// The pointer carries no ownership; the shared pointer here keeps the implementation alive
	// only until the next install replaces it.
	return AbilityInterfaceNamespace::ms_implementation.get();
}

std::shared_ptr<Object> AbilityInterface::createChargeEffect(Object & caster, AbilityTemplate const & abilityTemplate, int const chargeLevel)
{
	return AbilityInterfaceNamespace::ms_implementation ? AbilityInterfaceNamespace::ms_implementation->createChargeEffect(caster, abilityTemplate, chargeLevel) : nullptr;
}

void AbilityInterface::onChargeInterrupted(Object & caster, AbilityTemplate const & abilityTemplate, int const chargeLevel)
{
	if (AbilityInterfaceNamespace::ms_implementation)
		AbilityInterfaceNamespace::ms_implementation->onChargeInterrupted(caster, abilityTemplate, chargeLevel);
}

void AbilityInterface::onActivationStarted(Object & caster, AbilityTemplate const & abilityTemplate)
{
	if (AbilityInterfaceNamespace::ms_implementation)
		AbilityInterfaceNamespace::ms_implementation->onActivationStarted(caster, abilityTemplate);
}

void AbilityInterface::onActivationEnded(Object & caster, AbilityTemplate const & abilityTemplate)
{
	if (AbilityInterfaceNamespace::ms_implementation)
		AbilityInterfaceNamespace::ms_implementation->onActivationEnded(caster, abilityTemplate);
}

void AbilityInterface::onPerformedOnTarget(Object & caster, std::shared_ptr<Object> const & target, AbilityTemplate const & abilityTemplate)
{
	if (AbilityInterfaceNamespace::ms_implementation)
		AbilityInterfaceNamespace::ms_implementation->onPerformedOnTarget(caster, target, abilityTemplate);
}
