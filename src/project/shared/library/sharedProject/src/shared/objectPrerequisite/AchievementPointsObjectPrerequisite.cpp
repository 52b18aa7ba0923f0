/*
 * Supplies the count for the counter comparison, the player's achievement points from
 * GetAchievementPointsQuery with 0 as the default, and the text validation appends for a negative
 * right-hand value.
 */
#include "shared/objectPrerequisite/AchievementPointsObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const AchievementPointsObjectPrerequisite::cms_tag = makeTag("APOP");
char const * const AchievementPointsObjectPrerequisite::cms_name = "AchievementPointsObjectPrerequisite";

int32 AchievementPointsObjectPrerequisite::getValue(Object const & object) const
{
	return GetAchievementPointsQuery::ask(asked(object), 0);
}

char const * AchievementPointsObjectPrerequisite::getNegativeValueWarning() const
{
	return "achievement points can't be less than 0";
}
