/*
 * A counter prerequisite whose value is the object's available attribute points, as answered by
 * GetNumberOfAttributePointsQuery.
 */
#include "shared/player/statistic/objectPrerequisite/UnspentAttributePointsObjectPrerequisite.h"

#include "shared/player/statistic/StatisticEvents.h"

Tag const UnspentAttributePointsObjectPrerequisite::cms_tag = makeTag("UAPP");
char const * const UnspentAttributePointsObjectPrerequisite::cms_name = "UnspentAttributePointsObjectPrerequisite";

UnspentAttributePointsObjectPrerequisite::Layout UnspentAttributePointsObjectPrerequisite::getLayout() const
{
	return L_wordFirstForm;
}

int32 UnspentAttributePointsObjectPrerequisite::getValue(Object const & object) const
{
	// An object that nobody answers for counts as having 0 points.
	return GetNumberOfAttributePointsQuery::ask(asked(object), 0);
}
