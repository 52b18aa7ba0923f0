/*
 * Fills in the account-first-event action from AccountFirstEventTable. validate passes the owner
 * and the chosen name to the table's verifyFirstEvent. getChoices returns the table's names for
 * the editor, and getKey gives the label under which the name is stored.
 */
#include "shared/objectAction/AccountFirstEventRecordObjectAction.h"

#include "shared/player/AccountFirstEventTable.h"

Tag const AccountFirstEventRecordObjectAction::cms_tag = makeTag("AFER");
char const * const AccountFirstEventRecordObjectAction::cms_name = "AccountFirstEventRecordObjectAction";

void AccountFirstEventRecordObjectAction::validate(CrcString const & ownerName, void *) const
{
	AccountFirstEventTable::verifyFirstEvent(ownerName, getNameValue());
}

char const * AccountFirstEventRecordObjectAction::getKey() const
{
	return "Account First Event";
}

std::vector<CrcString> AccountFirstEventRecordObjectAction::getChoices() const
{
	return AccountFirstEventTable::getFirstEventNames();
}
