#ifndef INCLUDED_ContentEventAccessibleObjectPrerequisite_H
#define INCLUDED_ContentEventAccessibleObjectPrerequisite_H

#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Whether a content event is open to the player: only the zone server knows, so it never
// holds in the client.
//
//   FORM "CEAO" > CHUNK "0000", empty
class ContentEventAccessibleObjectPrerequisite : public GameObjectPrerequisite<ContentEventAccessibleObjectPrerequisite, DatalessObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
};

#endif
