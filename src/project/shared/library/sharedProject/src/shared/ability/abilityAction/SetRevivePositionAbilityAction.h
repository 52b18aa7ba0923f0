#ifndef INCLUDED_SetRevivePositionAbilityAction_H
#define INCLUDED_SetRevivePositionAbilityAction_H

#include "shared/ability/abilityAction/DatalessAbilityAction.h"

// An ability action without data ("SRVP"): the target is to revive where the caster stands.
class SetRevivePositionAbilityAction : public DatalessAbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "SRVP" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	SetRevivePositionAbilityAction();
	explicit SetRevivePositionAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;
	// Fires "SetRevivePositionEvent" with the caster's world position on the target.
	void perform(Object & caster, Object & target) const override;
};

#endif
