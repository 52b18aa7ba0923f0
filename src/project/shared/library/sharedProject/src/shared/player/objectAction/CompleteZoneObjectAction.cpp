/*
 * Defines the tag and class name under which this dataless action is registered and read.
 */
#include "shared/player/objectAction/CompleteZoneObjectAction.h"

Tag const CompleteZoneObjectAction::cms_tag = makeTag("CZOA");
char const * const CompleteZoneObjectAction::cms_name = "CompleteZoneObjectAction";
