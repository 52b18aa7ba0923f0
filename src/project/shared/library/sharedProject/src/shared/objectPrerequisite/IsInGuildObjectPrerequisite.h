#ifndef INCLUDED_IsInGuildObjectPrerequisite_H
#define INCLUDED_IsInGuildObjectPrerequisite_H

#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Whether the player is in a guild: decided by the zone server alone, so it never holds in
// the client.
//
//   FORM "ISGD" > CHUNK "0000", empty
class IsInGuildObjectPrerequisite : public GameObjectPrerequisite<IsInGuildObjectPrerequisite, DatalessObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
};

#endif
