/*
 * Defines only the RLOO tag and class name of the loot action.
 */
#include "shared/objectAction/RewardLootObjectAction.h"

Tag const RewardLootObjectAction::cms_tag = makeTag("RLOO");
char const * const RewardLootObjectAction::cms_name = "RewardLootObjectAction";
