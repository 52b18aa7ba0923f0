#ifndef INCLUDED_DeathsPvpCtfObjectPrerequisite_H
#define INCLUDED_DeathsPvpCtfObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's deaths in capture-the-flag arenas ("GetCtfDeathsQuery") with the right-
// hand value.
//
//   FORM "DCTF" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class DeathsPvpCtfObjectPrerequisite : public GameObjectPrerequisite<DeathsPvpCtfObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
