#ifndef INCLUDED_DatalessAbilityAction_H
#define INCLUDED_DatalessAbilityAction_H

#include "shared/ability/abilityAction/AbilityAction.h"

// What the kinds without data share (taunt, set revive position, use object): their form is
// FORM tag > CHUNK "0000", the chunk empty (another version is fatal); they have no editor
// fields, nothing to validate, both amounts 0, and perform nothing unless the kind says so.
class DatalessAbilityAction : public AbilityAction
{
public:
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder) const override;
	void perform(Object & caster, Object & target) const override;

protected:
	DatalessAbilityAction();
	// Reads the kind's form, whose tag is given: the constructor cannot ask getTag.
	DatalessAbilityAction(Tag tag, DataFileReadInterface & reader);
};

#endif
