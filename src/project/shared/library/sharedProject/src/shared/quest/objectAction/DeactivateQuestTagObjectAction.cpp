/*
 * Implements quest-tag deactivation as a name action whose value comes from the quest tag table.
 */
#include "shared/quest/objectAction/DeactivateQuestTagObjectAction.h"

#include "shared/quest/QuestTagTable.h"

Tag const DeactivateQuestTagObjectAction::cms_tag = makeTag("DQTA");
char const * const DeactivateQuestTagObjectAction::cms_name = "DeactivateQuestTagObjectAction";

void DeactivateQuestTagObjectAction::validate(CrcString const & ownerName, void *) const
{
	// Checks against the same table that getChoices offers the editor's options from.
	QuestTagTable::verify(getNameValue(), ownerName);
}

char const * DeactivateQuestTagObjectAction::getKey() const
{
	return "quest tag";
}

std::vector<CrcString> DeactivateQuestTagObjectAction::getChoices() const
{
	return QuestTagTable::getQuestTags();
}
