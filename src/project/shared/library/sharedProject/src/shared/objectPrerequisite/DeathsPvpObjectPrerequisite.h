#ifndef INCLUDED_DeathsPvpObjectPrerequisite_H
#define INCLUDED_DeathsPvpObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's arena deaths, capture-the-flag and deathmatch added
// ("GetCtfDeathsQuery" + "GetDmDeathsQuery") with the right-hand value.
//
//   FORM "DPVP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class DeathsPvpObjectPrerequisite : public GameObjectPrerequisite<DeathsPvpObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
