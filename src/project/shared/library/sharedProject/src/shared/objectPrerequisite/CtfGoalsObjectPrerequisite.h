#ifndef INCLUDED_CtfGoalsObjectPrerequisite_H
#define INCLUDED_CtfGoalsObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the player's capture-the-flag goals ("GetCtfGoalsQuery") with the right-hand value.
//
//   FORM "CTFP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class CtfGoalsObjectPrerequisite : public GameObjectPrerequisite<CtfGoalsObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
