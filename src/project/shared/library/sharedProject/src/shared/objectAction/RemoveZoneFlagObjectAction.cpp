/*
 * Gives the zone-flag clearing action its RZFO tag and class name, and makes its default instance
 * through createWithFirstName.
 */
#include "shared/objectAction/RemoveZoneFlagObjectAction.h"

Tag const RemoveZoneFlagObjectAction::cms_tag = makeTag("RZFO");
char const * const RemoveZoneFlagObjectAction::cms_name = "RemoveZoneFlagObjectAction";

std::shared_ptr<ObjectAction> RemoveZoneFlagObjectAction::defaultCreate()
{
	return createWithFirstName<RemoveZoneFlagObjectAction>();
}
