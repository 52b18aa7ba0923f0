/*
 * Supplies the enable action's form tag and class name.
 */
#include "shared/spawning/objectAction/SpawnerEnableObjectAction.h"

Tag const SpawnerEnableObjectAction::cms_tag = makeTag("SPEA");
char const * const SpawnerEnableObjectAction::cms_name = "SpawnerEnableObjectAction";
