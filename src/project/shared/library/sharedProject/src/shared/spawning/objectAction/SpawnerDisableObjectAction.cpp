/*
 * Supplies the disable action's form tag and class name.
 */
#include "shared/spawning/objectAction/SpawnerDisableObjectAction.h"

Tag const SpawnerDisableObjectAction::cms_tag = makeTag("SPDA");
char const * const SpawnerDisableObjectAction::cms_name = "SpawnerDisableObjectAction";
