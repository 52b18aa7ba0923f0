/*
 * Implements the active-quest prerequisite as a name prerequisite. Its value is picked through a
 * file dialog in the "quest" directory.
 */
#include "shared/quest/objectPrerequisite/HasActiveQuestObjectPrerequisite.h"

Tag const HasActiveQuestObjectPrerequisite::cms_tag = makeTag("HAQO");
char const * const HasActiveQuestObjectPrerequisite::cms_name = "HasActiveQuestObjectPrerequisite";

bool HasActiveQuestObjectPrerequisite::isSatisfied(Object const &) const
{
	// False in this code whatever the object.
	return false;
}

void HasActiveQuestObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// Hands the missing-file warning to the base, passing "quest".
	warnIfFileMissing(ownerName, "quest");
}

char const * HasActiveQuestObjectPrerequisite::getKey() const
{
	return "quest";
}

char const * HasActiveQuestObjectPrerequisite::getWrittenKey() const
{
	// Null, so the string is written with no value name.
	return nullptr;
}

HasActiveQuestObjectPrerequisite::FileEntry const * HasActiveQuestObjectPrerequisite::getFileEntry() const
{
	// A function-local static, so the pointer returned stays valid for the program's life.
	static FileEntry const s_entry = {"Select QuestTemplate", "quest"};
	return &s_entry;
}
