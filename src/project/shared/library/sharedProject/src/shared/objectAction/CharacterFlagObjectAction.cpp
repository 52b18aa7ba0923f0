/*
 * Binds the name-action shape to the character-flag table: the key "Flag", the table's flag names
 * as choices, and validation against the table.
 */
#include "shared/objectAction/CharacterFlagObjectAction.h"

#include "shared/player/CharacterFlagTable.h"

void CharacterFlagObjectAction::validate(CrcString const & ownerName, void *) const
{
	CharacterFlagTable::verifyFlag(ownerName, getNameValue());
}

char const * CharacterFlagObjectAction::getKey() const
{
	return "Flag";
}

std::vector<CrcString> CharacterFlagObjectAction::getChoices() const
{
	return CharacterFlagTable::getFlagNames();
}
