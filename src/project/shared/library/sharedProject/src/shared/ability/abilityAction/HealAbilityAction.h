#ifndef INCLUDED_HealAbilityAction_H
#define INCLUDED_HealAbilityAction_H

#include "shared/ability/abilityAction/AmountAbilityAction.h"

// What the health and mana heal kinds share; they differ in their tag and version:
//
//   FORM tag > FORM version > FORM "SFML": "Minimum Heal"
//                           > FORM "SFML": "Maximum Heal"
class HealAbilityAction : public AmountAbilityAction
{
public:
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder) const override;
	void perform(Object & caster, Object & target) const override;

protected:
	HealAbilityAction();
	// Reads the kind's form of that tag, whose only version is the one given.
	HealAbilityAction(Tag tag, Tag version, DataFileReadInterface & reader);

	// The one version the kind reads and writes.
	virtual Tag getVersion() const = 0;
};

#endif
