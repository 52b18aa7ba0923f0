#ifndef INCLUDED_ClientAbilityInterface_H
#define INCLUDED_ClientAbilityInterface_H

#include "shared/ability/AbilityInterface.h"

// The client's side of abilities: the charge client effect of a charging ability on its
// caster, and the client-effect events its template names for the caster at the start and
// end of an activation and for the target it reaches.
class ClientAbilityInterface : public AbilityInterface::Implementation
{
public:
	// Installs one behind the facade; the ExitChain entry "ClientAbilityInterface" takes it out.
	static void install();

	std::shared_ptr<Object> createChargeEffect(Object & caster, AbilityTemplate const & abilityTemplate, int chargeLevel) override;
	void onActivationStarted(Object & caster, AbilityTemplate const & abilityTemplate) override;
	void onActivationEnded(Object & caster, AbilityTemplate const & abilityTemplate) override;
	void onPerformedOnTarget(Object & caster, std::shared_ptr<Object> const & target, AbilityTemplate const & abilityTemplate) override;
};

#endif
