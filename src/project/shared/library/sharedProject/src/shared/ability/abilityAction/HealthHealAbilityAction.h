#ifndef INCLUDED_HealthHealAbilityAction_H
#define INCLUDED_HealthHealAbilityAction_H

#include "shared/ability/abilityAction/HealAbilityAction.h"

// Heals the target's health ("HEAL", version "0001").
class HealthHealAbilityAction : public HealAbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "HEAL" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	HealthHealAbilityAction();
	explicit HealthHealAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;

protected:
	Tag getVersion() const override;
};

#endif
