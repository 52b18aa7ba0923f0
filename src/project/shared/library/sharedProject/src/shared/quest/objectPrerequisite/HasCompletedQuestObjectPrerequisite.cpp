/*
 * Implements the completed-quest prerequisite as a name prerequisite. Its quest template is chosen
 * through a file dialog in the "quest" directory.
 */
#include "shared/quest/objectPrerequisite/HasCompletedQuestObjectPrerequisite.h"

Tag const HasCompletedQuestObjectPrerequisite::cms_tag = makeTag("HCQO");
char const * const HasCompletedQuestObjectPrerequisite::cms_name = "HasCompletedQuestObjectPrerequisite";

bool HasCompletedQuestObjectPrerequisite::isSatisfied(Object const &) const
{
	// False for any object, which is never examined.
	return false;
}

void HasCompletedQuestObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// The base gives the missing-file warning, with "quest" passed in.
	warnIfFileMissing(ownerName, "quest");
}

char const * HasCompletedQuestObjectPrerequisite::getKey() const
{
	return "quest";
}

char const * HasCompletedQuestObjectPrerequisite::getWrittenKey() const
{
	// Null: the string goes out with no value name.
	return nullptr;
}

HasCompletedQuestObjectPrerequisite::FileEntry const * HasCompletedQuestObjectPrerequisite::getFileEntry() const
{
	// Static, so the address stays valid after the call.
	static FileEntry const s_entry = {"Select QuestTemplate", "quest"};
	return &s_entry;
}
