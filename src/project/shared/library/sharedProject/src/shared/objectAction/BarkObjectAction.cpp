#include "shared/objectAction/BarkObjectAction.h"

#include "shared/data/FileResourceExistsValidator.h"

Tag const BarkObjectAction::cms_tag = makeTag("BAOA");
char const * const BarkObjectAction::cms_name = "BarkObjectAction";

void BarkObjectAction::validate(CrcString const & ownerName, void *) const
{
	FileResourceExistsValidator::validate(getNameValue(), ownerName);
}

char const * BarkObjectAction::getKey() const
{
	return "BarkTemplate";
}

char const * BarkObjectAction::getValueName() const
{
	return nullptr;
}

char const * BarkObjectAction::getDialogTitle() const
{
	return "Select Bark";
}

char const * BarkObjectAction::getDirectory() const
{
	return "bark";
}
