#ifndef INCLUDED_LevelObjectPrerequisite_H
#define INCLUDED_LevelObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares the object's level ("GetLevelQuery", which creatures' AI properties answer too)
// with the right-hand value. Validation warns for a value below 0 or above the level cap.
//
//   FORM "LEVP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class LevelObjectPrerequisite : public GameObjectPrerequisite<LevelObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void validate(CrcString const & ownerName, void * context) const override;

private:
	int32 getValue(Object const & object) const override;
};

#endif
