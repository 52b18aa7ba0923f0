#ifndef INCLUDED_EligibleForFreeElixirObjectPrerequisite_H
#define INCLUDED_EligibleForFreeElixirObjectPrerequisite_H

#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Whether a free elixir is due to the player: the answer of "IsEligibleForFreeElixirQuery",
// which nothing in the client gives, so it never holds there.
//
//   FORM "EFEO" > CHUNK "0000", empty
class EligibleForFreeElixirObjectPrerequisite : public GameObjectPrerequisite<EligibleForFreeElixirObjectPrerequisite, DatalessObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
};

#endif
