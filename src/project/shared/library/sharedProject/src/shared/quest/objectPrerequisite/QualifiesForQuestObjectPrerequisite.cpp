/*
 * Implements the quest-qualification prerequisite as a name prerequisite. Its quest template is
 * picked through a file dialog rooted at "quest".
 */
#include "shared/quest/objectPrerequisite/QualifiesForQuestObjectPrerequisite.h"

Tag const QualifiesForQuestObjectPrerequisite::cms_tag = makeTag("QFQO");
char const * const QualifiesForQuestObjectPrerequisite::cms_name = "QualifiesForQuestObjectPrerequisite";

bool QualifiesForQuestObjectPrerequisite::isSatisfied(Object const &) const
{
	// False whatever the object, which is not read.
	return false;
}

void QualifiesForQuestObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// The base issues the missing-file warning, with "quest" passed.
	warnIfFileMissing(ownerName, "quest");
}

char const * QualifiesForQuestObjectPrerequisite::getKey() const
{
	return "quest";
}

char const * QualifiesForQuestObjectPrerequisite::getWrittenKey() const
{
	// Null: the name is stored with no value name.
	return nullptr;
}

QualifiesForQuestObjectPrerequisite::FileEntry const * QualifiesForQuestObjectPrerequisite::getFileEntry() const
{
	// A function-local static, so the pointer outlives the call.
	static FileEntry const s_entry = {"Select QuestTemplate", "quest"};
	return &s_entry;
}
