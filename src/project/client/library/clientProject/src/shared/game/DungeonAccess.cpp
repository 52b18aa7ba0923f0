/*
 * Decides what the lobby shows for a dungeon, from the session's player, its account flags, the
 * category unlock, purchases and the player's level. getAccess checks these in a fixed order and
 * the first rule that applies wins. The category helpers and the level-requirement effect feed it.
 */
#include "shared/game/DungeonAccess.h"

#include "shared/AuthAccountFlagTable.h"
#include "shared/core/Crc.h"
#include "shared/file/FileNameUtilities.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/object/Object.h"

bool DungeonAccess::isIgnoringLevelRequirement(Object & player)
{
	// Built once and matched as a CRC string.
	static CrcString const s_category("_game_instance_ignore_level_requirement");
	return AbilityEffectInterface::hasAbilityEffectCategory(player, s_category);
}

bool DungeonAccess::isCategoryLocked(DynamicData const & session, DungeonTable::Dungeon const & dungeon)
{
	// A dungeon without a category, or naming one the table answers with an empty-named entry, is
	// never locked.
	if (dungeon.getCategoryName().isEmpty())
		return false;
	DungeonCategoryTable::Category const & category = DungeonCategoryTable::getCategory(dungeon.getCategoryName());
	return !category.name.isEmpty() && isCategoryLocked(session, category);
}

bool DungeonAccess::isCategoryLocked(DynamicData const & session, DungeonCategoryTable::Category const & category)
{
	if (category.accessItemTemplate.isEmpty())
		return false;
	// The needed account flag is the CRC of the access item template's base name, not of its full
	// path.
	std::string const unlock = FileNameUtilities::getBaseName(category.accessItemTemplate.getStdString());
	return !session.hasAccountFlag(Crc::calculate(unlock.c_str()));
}

int DungeonAccess::getAccess(DynamicData const & session, DungeonTable::Dungeon const & dungeon)
{
	std::shared_ptr<Object> const & player = session.getPlayer();
	// Without a player nothing is available.
	if (!player)
		return A_notAvailable;
	if (isCategoryLocked(session, dungeon))
		return A_categoryLocked;
	uint32 const dungeonId = dungeon.getName().getCrc();
	// Purchase dungeons skip the admin, join and level checks: the access query alone decides, and
	// it answers false when nothing replies.
	if (dungeon.isPurchaseRequired())
		return HasDungeonAccessQuery::query(*session.getSessionContext(), dungeonId, false) ? A_purchasedAccess : A_purchaseRequired;
	// An account with the first service flag enters every remaining dungeon free, before the join
	// and level checks.
	if (session.hasAccountFlag(AuthAccountFlagTable::getFirstServiceFlagId()))
		return A_free;
	if (!session.canJoinDungeon(dungeonId))
		return A_notAvailable;
	// A player that answers no level counts as level 0.
	if (GetLevelQuery::query(*player, 0) >= dungeon.getMinimumEntryLevel())
		return A_free;
	return isIgnoringLevelRequirement(*player) ? A_free : A_levelTooLow;
}
