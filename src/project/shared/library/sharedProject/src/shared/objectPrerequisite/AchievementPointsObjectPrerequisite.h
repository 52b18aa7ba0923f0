#ifndef INCLUDED_AchievementPointsObjectPrerequisite_H
#define INCLUDED_AchievementPointsObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's achievement points ("GetAchievementPointsQuery") with the right-hand value.
//
//   FORM "APOP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class AchievementPointsObjectPrerequisite : public GameObjectPrerequisite<AchievementPointsObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
