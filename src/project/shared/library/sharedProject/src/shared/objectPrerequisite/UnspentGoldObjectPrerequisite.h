#ifndef INCLUDED_UnspentGoldObjectPrerequisite_H
#define INCLUDED_UnspentGoldObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's unspent gold ("GetCashQuery") with the right-hand value.
//
//   FORM "UGOP" > CHUNK "0000": comparison word, int32 rhs
class UnspentGoldObjectPrerequisite : public GameObjectPrerequisite<UnspentGoldObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Layout getLayout() const override;
	int32 getValue(Object const & object) const override;
};

#endif
