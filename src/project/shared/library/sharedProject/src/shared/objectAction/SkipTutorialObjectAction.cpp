/*
 * Defines only the STOA tag and class name of the tutorial-skipping action.
 */
#include "shared/objectAction/SkipTutorialObjectAction.h"

Tag const SkipTutorialObjectAction::cms_tag = makeTag("STOA");
char const * const SkipTutorialObjectAction::cms_name = "SkipTutorialObjectAction";
