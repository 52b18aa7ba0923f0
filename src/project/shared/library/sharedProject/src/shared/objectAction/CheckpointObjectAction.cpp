/*
 * Binds the name-action shape to checkpoints, which are character flags: the key "Checkpoint", the
 * flag table's names as choices, and validation that warns on an empty name before the table
 * check.
 */
#include "shared/objectAction/CheckpointObjectAction.h"

#include "shared/core/ErrorReporter.h"
#include "shared/player/CharacterFlagTable.h"

void CheckpointObjectAction::validate(CrcString const & ownerName, void *) const
{
	WARNING(getNameValue().isEmpty(), ("%s specifies empty checkpoint for %s", ownerName.getString(), getName()));
	CharacterFlagTable::verifyFlag(ownerName, getNameValue());
}

char const * CheckpointObjectAction::getKey() const
{
	return "Checkpoint";
}

std::vector<CrcString> CheckpointObjectAction::getChoices() const
{
	return CharacterFlagTable::getFlagNames();
}
