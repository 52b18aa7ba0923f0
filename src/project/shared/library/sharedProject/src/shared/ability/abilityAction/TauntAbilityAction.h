#ifndef INCLUDED_TauntAbilityAction_H
#define INCLUDED_TauntAbilityAction_H

#include "shared/ability/abilityAction/DatalessAbilityAction.h"

// An ability action without data ("TAUN"): the zone server makes the target attack the caster.
class TauntAbilityAction : public DatalessAbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "TAUN" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	TauntAbilityAction();
	explicit TauntAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;
};

#endif
