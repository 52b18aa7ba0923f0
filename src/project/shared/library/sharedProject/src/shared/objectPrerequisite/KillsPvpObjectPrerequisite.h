#ifndef INCLUDED_KillsPvpObjectPrerequisite_H
#define INCLUDED_KillsPvpObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's arena kills, capture-the-flag and deathmatch added ("GetCtfKillsQuery"
// + "GetDmKillsQuery") with the right-hand value.
//
//   FORM "KPVP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class KillsPvpObjectPrerequisite : public GameObjectPrerequisite<KillsPvpObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
