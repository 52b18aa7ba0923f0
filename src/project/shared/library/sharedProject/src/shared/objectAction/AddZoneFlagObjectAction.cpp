/*
 * Defines the tag "AZFO" and the name, and defaultCreate returns createWithFirstName's result for
 * this class.
 */
#include "shared/objectAction/AddZoneFlagObjectAction.h"

Tag const AddZoneFlagObjectAction::cms_tag = makeTag("AZFO");
char const * const AddZoneFlagObjectAction::cms_name = "AddZoneFlagObjectAction";

std::shared_ptr<ObjectAction> AddZoneFlagObjectAction::defaultCreate()
{
	return createWithFirstName<AddZoneFlagObjectAction>();
}
