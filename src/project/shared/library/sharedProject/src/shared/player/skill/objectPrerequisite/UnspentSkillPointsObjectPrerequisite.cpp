/*
 * Supplies the unspent skill point count to the counter comparison, whose form stores the
 * comparison word before the value.
 */
#include "shared/player/skill/objectPrerequisite/UnspentSkillPointsObjectPrerequisite.h"

#include "shared/player/skill/SkillEvents.h"

Tag const UnspentSkillPointsObjectPrerequisite::cms_tag = makeTag("USPP");
char const * const UnspentSkillPointsObjectPrerequisite::cms_name = "UnspentSkillPointsObjectPrerequisite";

UnspentSkillPointsObjectPrerequisite::Layout UnspentSkillPointsObjectPrerequisite::getLayout() const
{
	return L_wordFirstForm;
}

int32 UnspentSkillPointsObjectPrerequisite::getValue(Object const & object) const
{
	return GetNumberOfSkillPointsQuery::ask(asked(object), 0);
}
