#ifndef INCLUDED_AccountFirstEventRecordObjectAction_H
#define INCLUDED_AccountFirstEventRecordObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/NameObjectAction.h"

// Records an account first event, a moment reported once per account. The zone server keeps the player's record; performing does nothing
// here. The editor offers the account first events in table order.
//
//   FORM "AFER" > CHUNK "0000": string "Account First Event"
class AccountFirstEventRecordObjectAction : public GameObjectAction<AccountFirstEventRecordObjectAction, NameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	// Warns "'%s' specifies accountFirstEventName '%s'" (owner, name) for a name the table
	// lacks; the empty name passes.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
