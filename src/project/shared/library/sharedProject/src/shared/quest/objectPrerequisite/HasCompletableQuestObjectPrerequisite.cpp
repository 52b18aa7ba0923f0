/*
 * Implements the completable-quest prerequisite as a name prerequisite. Its quest template is
 * chosen through a file dialog under "quest".
 */
#include "shared/quest/objectPrerequisite/HasCompletableQuestObjectPrerequisite.h"

Tag const HasCompletableQuestObjectPrerequisite::cms_tag = makeTag("HCAQ");
char const * const HasCompletableQuestObjectPrerequisite::cms_name = "HasCompletableQuestObjectPrerequisite";

bool HasCompletableQuestObjectPrerequisite::isSatisfied(Object const &) const
{
	// Returns false for every object; the argument is not consulted.
	return false;
}

void HasCompletableQuestObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// Leaves the missing-file warning to the base, passing "quest".
	warnIfFileMissing(ownerName, "quest");
}

char const * HasCompletableQuestObjectPrerequisite::getKey() const
{
	return "quest";
}

char const * HasCompletableQuestObjectPrerequisite::getWrittenKey() const
{
	// Null, so the value is written without a name.
	return nullptr;
}

HasCompletableQuestObjectPrerequisite::FileEntry const * HasCompletableQuestObjectPrerequisite::getFileEntry() const
{
	// Static, so the returned pointer never dangles.
	static FileEntry const s_entry = {"Select QuestTemplate", "quest"};
	return &s_entry;
}
