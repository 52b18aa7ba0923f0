/*
 * Defines only the tag "SCPO" and the name; all behaviour comes from the base classes.
 */
#include "shared/objectAction/AddCheckpointObjectAction.h"

Tag const AddCheckpointObjectAction::cms_tag = makeTag("SCPO");
char const * const AddCheckpointObjectAction::cms_name = "AddCheckpointObjectAction";
