#ifndef INCLUDED_ManaDamageAbilityAction_H
#define INCLUDED_ManaDamageAbilityAction_H

#include "shared/ability/abilityAction/DamageAbilityAction.h"

// Damages the target's mana ("MDAM", version "0000").
class ManaDamageAbilityAction : public DamageAbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "MDAM" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	ManaDamageAbilityAction();
	explicit ManaDamageAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;

protected:
	Tag getVersion() const override;
};

#endif
