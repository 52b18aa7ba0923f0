#include "shared/objectAction/CutsceneObjectAction.h"

#include "shared/data/FileResourceExistsValidator.h"

Tag const CutsceneObjectAction::cms_tag = makeTag("CUOA");
char const * const CutsceneObjectAction::cms_name = "CutsceneObjectAction";

void CutsceneObjectAction::validate(CrcString const & ownerName, void *) const
{
	FileResourceExistsValidator::validate(getNameValue(), ownerName);
}

char const * CutsceneObjectAction::getKey() const
{
	return "CutsceneTemplate";
}

char const * CutsceneObjectAction::getValueName() const
{
	return nullptr;
}

char const * CutsceneObjectAction::getDialogTitle() const
{
	return "Select Cutscene";
}

char const * CutsceneObjectAction::getDirectory() const
{
	return "cutscene";
}
