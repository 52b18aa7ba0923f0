#ifndef INCLUDED_ManaHealAbilityAction_H
#define INCLUDED_ManaHealAbilityAction_H

#include "shared/ability/abilityAction/HealAbilityAction.h"

// Heals the target's mana ("MHEL", version "0000").
class ManaHealAbilityAction : public HealAbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "MHEL" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	ManaHealAbilityAction();
	explicit ManaHealAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;

protected:
	Tag getVersion() const override;
};

#endif
