#ifndef INCLUDED_UnspentAttributePointsObjectPrerequisite_H
#define INCLUDED_UnspentAttributePointsObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the attribute points a character has left to spend ("GetNumberOfAttributePointsQuery",
// 0 when nobody answers) with a right-hand value. By default "less" than 0: satisfied only
// while more points are spent than earned. Nothing to validate.
//
//   FORM "UAPP" > FORM "0000" > CHUNK "DATA": comparison word, int32 rhs
class UnspentAttributePointsObjectPrerequisite : public GameObjectPrerequisite<UnspentAttributePointsObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Layout getLayout() const override;
	int32 getValue(Object const & object) const override;
};

#endif
