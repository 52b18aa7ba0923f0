/*
 * Defines the checkpoint clearing kind's tag "UCPO" and class name only.
 */
#include "shared/objectAction/RemoveCheckpointObjectAction.h"

Tag const RemoveCheckpointObjectAction::cms_tag = makeTag("UCPO");
char const * const RemoveCheckpointObjectAction::cms_name = "RemoveCheckpointObjectAction";
