/*
 * Gives the spawner reset action its file tag and name.
 */
#include "shared/spawning/objectAction/SpawnerResetObjectAction.h"

Tag const SpawnerResetObjectAction::cms_tag = makeTag("SPRA");
char const * const SpawnerResetObjectAction::cms_name = "SpawnerResetObjectAction";
