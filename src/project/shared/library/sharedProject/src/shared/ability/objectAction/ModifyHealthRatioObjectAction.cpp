/*
 * Gives the health ratio kind its form tag and class name.
 */
#include "shared/ability/objectAction/ModifyHealthRatioObjectAction.h"

Tag const ModifyHealthRatioObjectAction::cms_tag = makeTag("MHRA");
char const * const ModifyHealthRatioObjectAction::cms_name = "ModifyHealthRatioObjectAction";
