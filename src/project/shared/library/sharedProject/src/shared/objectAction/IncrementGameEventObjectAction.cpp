/*
 * Ties the game event kind to the game event table, which both validates the name and supplies the
 * editor's choices; the key "GameEvent" also serves as the value name.
 */
#include "shared/objectAction/IncrementGameEventObjectAction.h"

#include "shared/core/GameEventTable.h"

Tag const IncrementGameEventObjectAction::cms_tag = makeTag("IGEO");
char const * const IncrementGameEventObjectAction::cms_name = "IncrementGameEventObjectAction";

void IncrementGameEventObjectAction::validate(CrcString const & ownerName, void *) const
{
	GameEventTable::validateGameEvent(getNameValue(), ownerName);
}

char const * IncrementGameEventObjectAction::getKey() const
{
	return "GameEvent";
}

std::vector<CrcString> IncrementGameEventObjectAction::getChoices() const
{
	return GameEventTable::getGameEvents();
}
