#ifndef INCLUDED_UseObjectAbilityAction_H
#define INCLUDED_UseObjectAbilityAction_H

#include "shared/ability/abilityAction/DatalessAbilityAction.h"

// An ability action without data ("USEA"): the zone server has the caster use the target object.
class UseObjectAbilityAction : public DatalessAbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "USEA" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	UseObjectAbilityAction();
	explicit UseObjectAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;
};

#endif
