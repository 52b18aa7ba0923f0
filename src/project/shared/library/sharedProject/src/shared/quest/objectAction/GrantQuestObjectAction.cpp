/*
 * Implements quest granting as a file-name action. It describes itself by class name alone and
 * checks that the named quest file exists. It also supplies the key, dialog title and directory
 * for picking the file.
 */
#include "shared/quest/objectAction/GrantQuestObjectAction.h"

#include "shared/core/FormattedString.h"
#include "shared/data/FileResourceExistsValidator.h"

Tag const GrantQuestObjectAction::cms_tag = makeTag("GQOA");
char const * const GrantQuestObjectAction::cms_name = "GrantQuestObjectAction";

std::string GrantQuestObjectAction::describe() const
{
	char buffer[1024];
	return FormattedString<1024>::sprintf(buffer, "%s", cms_name);
}

void GrantQuestObjectAction::validate(CrcString const & ownerName, void *) const
{
	// Passes the stored file name and owner to the file resource validator.
	FileResourceExistsValidator::validate(getNameValue(), ownerName);
}

char const * GrantQuestObjectAction::getKey() const
{
	return "quest";
}

char const * GrantQuestObjectAction::getDialogTitle() const
{
	return "Select quest";
}

char const * GrantQuestObjectAction::getDirectory() const
{
	// The same "quest" string serves as the directory and, above, as the key.
	return "quest";
}
