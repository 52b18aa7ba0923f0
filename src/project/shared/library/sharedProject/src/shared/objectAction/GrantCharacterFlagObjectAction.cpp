/*
 * Defines the flag granting kind's tag "GCFA" and class name, nothing more.
 */
#include "shared/objectAction/GrantCharacterFlagObjectAction.h"

Tag const GrantCharacterFlagObjectAction::cms_tag = makeTag("GCFA");
char const * const GrantCharacterFlagObjectAction::cms_name = "GrantCharacterFlagObjectAction";
