/*
 * Defines only the RCFA tag and the class name of the flag-revoking action.
 */
#include "shared/objectAction/RevokeCharacterFlagObjectAction.h"

Tag const RevokeCharacterFlagObjectAction::cms_tag = makeTag("RCFA");
char const * const RevokeCharacterFlagObjectAction::cms_name = "RevokeCharacterFlagObjectAction";
