/*
 * Gives the zone-flag kind its tag, editor key and choices, plus its own factory for new
 * instances; validation goes to ZoneFlagTable.
 */
#include "shared/objectPrerequisite/HasZoneFlagObjectPrerequisite.h"

#include "shared/player/ZoneFlagTable.h"

Tag const HasZoneFlagObjectPrerequisite::cms_tag = makeTag("HZFO");
char const * const HasZoneFlagObjectPrerequisite::cms_name = "HasZoneFlagObjectPrerequisite";

// This static hides the template's defaultCreate, and install takes &Kind::defaultCreate, so the
// factory registers this one for editor-made instances.
std::shared_ptr<ObjectPrerequisite> HasZoneFlagObjectPrerequisite::defaultCreate()
{
	std::shared_ptr<HasZoneFlagObjectPrerequisite> const prerequisite = std::make_shared<HasZoneFlagObjectPrerequisite>();
	prerequisite->setNameValue(ZoneFlagTable::getFirstName());
	return prerequisite;
}

bool HasZoneFlagObjectPrerequisite::isSatisfied(Object const &) const
{
	return false;
}

void HasZoneFlagObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	ZoneFlagTable::validateZoneFlag(ownerName, getNameValue());
}

char const * HasZoneFlagObjectPrerequisite::getKey() const
{
	return "ZoneFlag";
}

std::vector<CrcString> HasZoneFlagObjectPrerequisite::getChoices() const
{
	return ZoneFlagTable::getZoneFlags();
}
