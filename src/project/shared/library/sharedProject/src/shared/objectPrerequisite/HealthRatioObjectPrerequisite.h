#ifndef INCLUDED_HealthRatioObjectPrerequisite_H
#define INCLUDED_HealthRatioObjectPrerequisite_H

#include "shared/objectPrerequisite/ComparisonObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the object's health as a ratio of its maximum ("GetHealthRatioQuery", 0 when
// nobody answers) with a float right-hand value; a NaN ratio holds for "notEqual", "less"
// and "lessEqual". Nothing to validate.
//
//   FORM "HROP" > FORM "0000" > CHUNK "DATA": float rhs, comparison word
class HealthRatioObjectPrerequisite : public GameObjectPrerequisite<HealthRatioObjectPrerequisite, ComparisonObjectPrerequisite<float>>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	void validate(CrcString const & ownerName, void * context) const override;
};

#endif
