#ifndef INCLUDED_KillsObjectPrerequisite_H
#define INCLUDED_KillsObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's kills ("GetKillsQuery") with the right-hand value.
//
//   FORM "KILP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class KillsObjectPrerequisite : public GameObjectPrerequisite<KillsObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
