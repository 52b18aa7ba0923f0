/*
 * Ties a name action to the zone-flag table, which supplies the editor's choices, the first name
 * for new actions and the check that a held name is a known flag.
 */
#include "shared/objectAction/ZoneFlagObjectAction.h"

#include "shared/player/ZoneFlagTable.h"

void ZoneFlagObjectAction::validate(CrcString const & ownerName, void *) const
{
	ZoneFlagTable::validateZoneFlag(ownerName, getNameValue());
}

CrcString const & ZoneFlagObjectAction::getFirstName()
{
	return ZoneFlagTable::getFirstName();
}

char const * ZoneFlagObjectAction::getKey() const
{
	return "ZoneFlag";
}

std::vector<CrcString> ZoneFlagObjectAction::getChoices() const
{
	return ZoneFlagTable::getZoneFlags();
}
