/*
 * Gives the achievement kind its tag, editor key and choices. It decides the kind with
 * HasAchievementQuery on the id's CRC and leaves validation to AchievementTable.
 */
#include "shared/objectPrerequisite/HasAchievementObjectPrerequisite.h"

#include "shared/player/AchievementTable.h"
#include "shared/player/PlayerEvents.h"

Tag const HasAchievementObjectPrerequisite::cms_tag = makeTag("HACP");
char const * const HasAchievementObjectPrerequisite::cms_name = "HasAchievementObjectPrerequisite";

bool HasAchievementObjectPrerequisite::isSatisfied(Object const & object) const
{
	return HasAchievementQuery::ask(asked(object), false, getNameValue().getCrc());
}

void HasAchievementObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	AchievementTable::verifyAchievementId(getNameValue(), ownerName);
}

// The form layout nests the name in FORM "0000" > CHUNK "DATA", unlike the bare "0000" chunk that
// the other name kinds keep.
HasAchievementObjectPrerequisite::Layout HasAchievementObjectPrerequisite::getLayout() const
{
	return L_form;
}

char const * HasAchievementObjectPrerequisite::getKey() const
{
	return "Achievement Id";
}

std::vector<CrcString> HasAchievementObjectPrerequisite::getChoices() const
{
	std::vector<CrcString> ids;
	AchievementTable::getAchievementIds(ids);
	return ids;
}
