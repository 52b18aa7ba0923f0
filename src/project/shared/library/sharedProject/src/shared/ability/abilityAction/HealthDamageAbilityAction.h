#ifndef INCLUDED_HealthDamageAbilityAction_H
#define INCLUDED_HealthDamageAbilityAction_H

#include "shared/ability/abilityAction/DamageAbilityAction.h"

// Damages the target's health ("DAMA", version "0005").
class HealthDamageAbilityAction : public DamageAbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "DAMA" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	HealthDamageAbilityAction();
	explicit HealthDamageAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;

protected:
	Tag getVersion() const override;
};

#endif
