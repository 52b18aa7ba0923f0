#ifndef INCLUDED_KillsPvpDmObjectPrerequisite_H
#define INCLUDED_KillsPvpDmObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's kills in deathmatch arenas ("GetDmKillsQuery") with the right-hand value.
//
//   FORM "KPDM" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class KillsPvpDmObjectPrerequisite : public GameObjectPrerequisite<KillsPvpDmObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
