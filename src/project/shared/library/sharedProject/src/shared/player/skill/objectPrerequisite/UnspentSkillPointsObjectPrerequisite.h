#ifndef INCLUDED_UnspentSkillPointsObjectPrerequisite_H
#define INCLUDED_UnspentSkillPointsObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the skill points a character has left to spend ("GetNumberOfSkillPointsQuery", 0
// when nobody answers) with a right-hand value. By default "less" than 0. Nothing to validate.
//
//   FORM "USPP" > FORM "0000" > CHUNK "DATA": comparison word, int32 rhs
class UnspentSkillPointsObjectPrerequisite : public GameObjectPrerequisite<UnspentSkillPointsObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Layout getLayout() const override;
	int32 getValue(Object const & object) const override;
};

#endif
