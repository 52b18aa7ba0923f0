/*
 * Defines the tag "SHPA" and class name of the dataless home-position action.
 */
#include "shared/ai/objectAction/SetHomePositionToCurrentPositionObjectAction.h"

Tag const SetHomePositionToCurrentPositionObjectAction::cms_tag = makeTag("SHPA");
char const * const SetHomePositionToCurrentPositionObjectAction::cms_name = "SetHomePositionToCurrentPositionObjectAction";
