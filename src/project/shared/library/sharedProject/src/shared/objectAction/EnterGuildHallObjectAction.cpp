/*
 * Gives the guild-hall entry action its registered tag "EGOA" and its class name.
 */
#include "shared/objectAction/EnterGuildHallObjectAction.h"

Tag const EnterGuildHallObjectAction::cms_tag = makeTag("EGOA");
char const * const EnterGuildHallObjectAction::cms_name = "EnterGuildHallObjectAction";
