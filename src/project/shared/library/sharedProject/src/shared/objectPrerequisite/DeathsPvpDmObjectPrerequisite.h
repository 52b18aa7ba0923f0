#ifndef INCLUDED_DeathsPvpDmObjectPrerequisite_H
#define INCLUDED_DeathsPvpDmObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's deaths in deathmatch arenas ("GetDmDeathsQuery") with the right-hand value.
//
//   FORM "DPDM" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class DeathsPvpDmObjectPrerequisite : public GameObjectPrerequisite<DeathsPvpDmObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
