/*
 * Validates the name as a file resource and writes it unnamed by returning a null value name.
 */
#include "shared/objectAction/FileResourceObjectAction.h"

#include "shared/data/FileResourceExistsValidator.h"

void FileResourceObjectAction::validate(CrcString const & ownerName, void *) const
{
	FileResourceExistsValidator::validate(getNameValue(), ownerName);
}

char const * FileResourceObjectAction::getValueName() const
{
	return nullptr;
}
