#ifndef INCLUDED_DeathsObjectPrerequisite_H
#define INCLUDED_DeathsObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's deaths ("GetDeathsQuery") with the right-hand value.
//
//   FORM "DTHP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class DeathsObjectPrerequisite : public GameObjectPrerequisite<DeathsObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
