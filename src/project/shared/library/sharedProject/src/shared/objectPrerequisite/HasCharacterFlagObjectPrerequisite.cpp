/*
 * Gives the character-flag kind its tag, editor key and choices, tests the flag's CRC through
 * HasCharacterFlagQuery and leaves validation to CharacterFlagTable.
 */
#include "shared/objectPrerequisite/HasCharacterFlagObjectPrerequisite.h"

#include "shared/player/CharacterFlagTable.h"
#include "shared/player/PlayerEvents.h"

Tag const HasCharacterFlagObjectPrerequisite::cms_tag = makeTag("HCFO");
char const * const HasCharacterFlagObjectPrerequisite::cms_name = "HasCharacterFlagObjectPrerequisite";

bool HasCharacterFlagObjectPrerequisite::isSatisfied(Object const & object) const
{
	return HasCharacterFlagQuery::ask(asked(object), getNameValue().getCrc(), false);
}

void HasCharacterFlagObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// CharacterFlagTable::verifyFlag takes the owner before the flag, the reverse of
	// AchievementTable::verifyAchievementId's argument order.
	CharacterFlagTable::verifyFlag(ownerName, getNameValue());
}

char const * HasCharacterFlagObjectPrerequisite::getKey() const
{
	return "Flag";
}

std::vector<CrcString> HasCharacterFlagObjectPrerequisite::getChoices() const
{
	return CharacterFlagTable::getFlagNames();
}
