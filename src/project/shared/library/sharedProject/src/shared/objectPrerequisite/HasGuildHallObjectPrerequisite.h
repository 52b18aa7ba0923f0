#ifndef INCLUDED_HasGuildHallObjectPrerequisite_H
#define INCLUDED_HasGuildHallObjectPrerequisite_H

#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Whether the player's guild has a guild hall: only the zone server knows, so it never holds
// in the client.
//
//   FORM "HGDH" > CHUNK "0000", empty
class HasGuildHallObjectPrerequisite : public GameObjectPrerequisite<HasGuildHallObjectPrerequisite, DatalessObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
};

#endif
