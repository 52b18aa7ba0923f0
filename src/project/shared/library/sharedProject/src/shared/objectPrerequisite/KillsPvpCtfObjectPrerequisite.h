#ifndef INCLUDED_KillsPvpCtfObjectPrerequisite_H
#define INCLUDED_KillsPvpCtfObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's kills in capture-the-flag arenas ("GetCtfKillsQuery") with the right-
// hand value.
//
//   FORM "KCTF" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class KillsPvpCtfObjectPrerequisite : public GameObjectPrerequisite<KillsPvpCtfObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
