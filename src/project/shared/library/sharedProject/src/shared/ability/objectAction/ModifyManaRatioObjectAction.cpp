/*
 * Gives the mana ratio kind its form tag and class name.
 */
#include "shared/ability/objectAction/ModifyManaRatioObjectAction.h"

Tag const ModifyManaRatioObjectAction::cms_tag = makeTag("MMRA");
char const * const ModifyManaRatioObjectAction::cms_name = "ModifyManaRatioObjectAction";
