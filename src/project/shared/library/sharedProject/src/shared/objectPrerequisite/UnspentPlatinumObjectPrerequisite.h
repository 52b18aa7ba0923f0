#ifndef INCLUDED_UnspentPlatinumObjectPrerequisite_H
#define INCLUDED_UnspentPlatinumObjectPrerequisite_H

#include "shared/objectPrerequisite/ComparisonObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// The player's unspent platinum against the right-hand value: only the zone server knows it,
// so in the client it never holds, whatever the comparison; it reads, writes, describes and
// edits its two values like the other comparisons. Nothing to validate.
//
//   FORM "UPLO" > CHUNK "0000": comparison word, int32 rhs
class UnspentPlatinumObjectPrerequisite : public GameObjectPrerequisite<UnspentPlatinumObjectPrerequisite, ComparisonObjectPrerequisite<int32>>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	Layout getLayout() const override;
};

#endif
