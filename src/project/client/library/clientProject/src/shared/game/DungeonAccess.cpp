#include "shared/game/DungeonAccess.h"

#include "shared/game/SessionCollaborators.h"

bool DungeonAccess::isIgnoringLevelRequirement(Object const & player)
{
	static CrcString const s_category("_game_instance_ignore_level_requirement");
	return AbilityEffectInterface::hasAbilityEffectCategory(player, s_category);
}
