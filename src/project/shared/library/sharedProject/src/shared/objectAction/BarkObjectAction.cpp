/*
 * Fills in the file-resource hooks for barks: the data key "BarkTemplate", the chooser title and
 * the "bark" directory.
 */
#include "shared/objectAction/BarkObjectAction.h"

Tag const BarkObjectAction::cms_tag = makeTag("BAOA");
char const * const BarkObjectAction::cms_name = "BarkObjectAction";

char const * BarkObjectAction::getKey() const
{
	return "BarkTemplate";
}

char const * BarkObjectAction::getDialogTitle() const
{
	return "Select Bark";
}

char const * BarkObjectAction::getDirectory() const
{
	return "bark";
}
