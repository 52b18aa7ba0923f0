/*
 * Compares the GetClassNameQuery answer with the stored class name, checks that name against
 * ClassTable, and takes the editor's choices from the class table.
 */
#include "shared/player/objectPrerequisite/PlayerClassObjectPrerequisite.h"

#include "shared/player/ClassTable.h"
#include "shared/player/PlayerEvents.h"

Tag const PlayerClassObjectPrerequisite::cms_tag = makeTag("PCLS");
char const * const PlayerClassObjectPrerequisite::cms_name = "PlayerClassObjectPrerequisite";

bool PlayerClassObjectPrerequisite::isSatisfied(Object const & object) const
{
	// Because the default is the empty name, an object with no answerer passes only when the
	// stored name is empty too.
	return GetClassNameQuery::query(asked(object), CrcString()) == getNameValue();
}

void PlayerClassObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	ClassTable::verifyClass(getNameValue(), ownerName);
}

char const * PlayerClassObjectPrerequisite::getKey() const
{
	return "class";
}

std::vector<CrcString> PlayerClassObjectPrerequisite::getChoices() const
{
	return ClassTable::getClassNames(true);
}
