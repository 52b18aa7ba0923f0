/*
 * Fills in the file-resource hooks for cutscenes: the data key "CutsceneTemplate", the chooser
 * title and the "cutscene" directory.
 */
#include "shared/objectAction/CutsceneObjectAction.h"

Tag const CutsceneObjectAction::cms_tag = makeTag("CUOA");
char const * const CutsceneObjectAction::cms_name = "CutsceneObjectAction";

char const * CutsceneObjectAction::getKey() const
{
	return "CutsceneTemplate";
}

char const * CutsceneObjectAction::getDialogTitle() const
{
	return "Select Cutscene";
}

char const * CutsceneObjectAction::getDirectory() const
{
	return "cutscene";
}
