/*
 * Implements quest completion as a file-name action. It describes itself by class name alone and
 * checks that the named quest file exists. It also gives the key, dialog title and directory used
 * to pick that file.
 */
#include "shared/quest/objectAction/CompleteQuestObjectAction.h"

#include "shared/core/FormattedString.h"
#include "shared/data/FileResourceExistsValidator.h"

Tag const CompleteQuestObjectAction::cms_tag = makeTag("CQOA");
char const * const CompleteQuestObjectAction::cms_name = "CompleteQuestObjectAction";

std::string CompleteQuestObjectAction::describe() const
{
	char buffer[1024];
	return FormattedString<1024>::sprintf(buffer, "%s", cms_name);
}

void CompleteQuestObjectAction::validate(CrcString const & ownerName, void *) const
{
	// Passes the stored name and owner to the file resource validator, which reports a missing
	// file.
	FileResourceExistsValidator::validate(getNameValue(), ownerName);
}

char const * CompleteQuestObjectAction::getKey() const
{
	return "quest";
}

char const * CompleteQuestObjectAction::getDialogTitle() const
{
	return "Select quest";
}

char const * CompleteQuestObjectAction::getDirectory() const
{
	// Files are picked from the "quest" directory.
	return "quest";
}
