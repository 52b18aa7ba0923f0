#ifndef INCLUDED_AbilityActionObjectAction_H
#define INCLUDED_AbilityActionObjectAction_H

#include "shared/ability/abilityAction/AbilityAction.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

// Runs ability actions on the object. The zone server runs them; performing does nothing
// here. Its version is a form holding one ability-action form per action, in order:
//
//   FORM "AAOA" > FORM "0000" > the ability actions' forms
//
// The editor shows the ability action factory's list under "ability action".
class AbilityActionObjectAction : public GameObjectAction<AbilityActionObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	AbilityAction::List const & getAbilityActions() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// Validates every ability action the list holds.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	AbilityAction::List m_abilityActions;
};

#endif
