/*
 * Answers the "player|" labels for the page. Each getter first rejects any label without that
 * prefix, then compares the label against full labels hashed once in a shared struct. Two families
 * match by prefix instead, and their tail names an ability-effect category or a character flag.
 * Values come from queries on the session's player object, each with a default, and from the
 * session, its current dungeon and the achievement table. getBoolean, getInteger and getString
 * return true for every label they recognize, even when no player exists.
 */
#include "shared/ui/PlayerUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/player/AchievementTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/CrcString.h"
#include "shared/object/Object.h"

#include <string_view>

namespace PlayerUiHelperNamespace
{
	// A cheap first test, so labels of other domains cost one prefix check rather than a series of
	// full comparisons.
	std::string_view const cs_playerDomain = "player|";

	// The whole labels, built once.
	struct PlayerLabels
	{
		CrcString const hasNoHealthPotions{"player|hasNoHealthPotions"};
		CrcString const hasNoManaPotions{"player|hasNoManaPotions"};
		CrcString const isInDungeon{"player|isInDungeon"};
		CrcString const isInPveDungeon{"player|isInPveDungeon"};
		CrcString const isInPvpDungeon{"player|isInPvpDungeon"};
		CrcString const isInTutorialDungeon{"player|isInTutorialDungeon"};
		CrcString const isInSinglePlayDungeon{"player|isInSinglePlayDungeon"};
		CrcString const isInTown{"player|isInTown"};
		CrcString const isInGuildHall{"player|isInGuildHall"};
		CrcString const inSinglePlayerMode{"player|inSinglePlayerMode"};

		CrcString const experienceRatio{"player|experienceRatio"};
		CrcString const totalLevelExperience{"player|totalLevelExperience"};
		CrcString const currentLevelExperience{"player|currentLevelExperience"};

		CrcString const level{"player|level"};
		CrcString const cash{"player|cash"};
		CrcString const platinum{"player|platinum"};
		CrcString const healthPotions{"player|healthPotions"};
		CrcString const manaPotions{"player|manaPotions"};
		CrcString const achievementPoints{"player|achievementPoints"};
		CrcString const achievementCount{"player|achievementCount"};
		CrcString const achievementsTotalAvailable{"player|achievementsTotalAvailable"};
		CrcString const achievementPointsTotalAvailable{"player|achievementPointsTotalAvailable"};
		CrcString const characterSlotCount{"player|characterSlotCount"};

		CrcString const characterName{"player|characterName"};

		// The category name of the guild halls.
		CrcString const guildHall{"guildhall"};
	};

	PlayerLabels const & playerLabels()
	{
		// Built on the first call, after which every getter reuses the same hashed labels.
		static PlayerLabels const s_labels;
		return s_labels;
	}

	// The families: the category name and the flag name follow.
	std::string_view const cs_hasAbilityEffectCategory = "player|hasAbilityEffectCategory_";
	std::string_view const cs_hasCharacterFlag = "player|hasCharacterFlag_";

	// The name query's default is returned by reference. This is a namespace-scope object, so a
	// pointer to that default stays valid after getString returns.
	std::string const cs_noPlayerName;
}

using namespace PlayerUiHelperNamespace;

PlayerUiHelper::PlayerUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_session(session)
{
}

PlayerUiHelper::~PlayerUiHelper() = default;

bool PlayerUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_playerDomain))
		return false;
	PlayerLabels const & l = playerLabels();
	Object * const player = getPlayer();
	// dungeon is null outside a dungeon or without a session, so every location label below reads
	// false there.
	DungeonTable::Dungeon const * const dungeon = m_session ? m_session->getDungeon() : nullptr;
	// The "no potions" labels are true without a player. With a player, a count of 0 gives true
	// and a count of 3 gives false.
	if (label == l.hasNoHealthPotions)
		out = !player || GetHealthPotionsQuery::ask(*player, 0) == 0;
	else if (label == l.hasNoManaPotions)
		out = !player || GetManaPotionsQuery::ask(*player, 0) == 0;
	else if (label == l.isInDungeon)
		out = dungeon != nullptr;
	else if (label == l.isInPveDungeon)
		out = dungeon && dungeon->isPve();
	else if (label == l.isInPvpDungeon)
		out = dungeon && dungeon->isPvp();
	else if (label == l.isInTutorialDungeon)
		out = dungeon && dungeon->isNewbieDungeon();
	else if (label == l.isInSinglePlayDungeon)
		out = dungeon && dungeon->isPurchaseRequired();
	else if (label == l.isInTown)
		out = dungeon && dungeon->isTowne();
	else if (label == l.isInGuildHall)
		out = dungeon && dungeon->getCategoryName() == l.guildHall;
	else if (label == l.inSinglePlayerMode)
		out = m_session && m_session->isSinglePlayerMode();
	else if (UiHelperLabels::hasPrefix(label, cs_hasAbilityEffectCategory))
	{
		// Without a player, out is left as the caller set it, but the label is still claimed.
		if (player)
			out = AbilityEffectInterface::hasAbilityEffectCategory(*player, CrcString(std::string(UiHelperLabels::getTail(label, cs_hasAbilityEffectCategory))));
	}
	else if (UiHelperLabels::hasPrefix(label, cs_hasCharacterFlag))
		out = m_session && m_session->hasCharacterFlag(UiHelperLabels::getTailCrc(label, cs_hasCharacterFlag));
	else
		return false;
	return true;
}

bool PlayerUiHelper::getFloat(CrcString const & label, float & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_playerDomain))
		return false;
	PlayerLabels const & l = playerLabels();
	// Only the three experience labels are claimed as floats. Other "player|" labels return false
	// here.
	if (label != l.experienceRatio && label != l.totalLevelExperience && label != l.currentLevelExperience)
		return false;
	if (Object * const player = getPlayer())
	{
		// The pair holds the share of the level reached and the level's total. The current
		// experience is their product, so a share of 0.25 with a total of 400 gives 100. Without a
		// player, out is untouched but the label is claimed.
		GetExperienceRatioQuery::Ratio const ratio = GetExperienceRatioQuery::ask(*player, GetExperienceRatioQuery::Ratio(0.0f, 0.0f));
		if (label == l.experienceRatio)
			out = ratio.first;
		else if (label == l.totalLevelExperience)
			out = ratio.second;
		else
			out = ratio.first * ratio.second;
	}
	return true;
}

bool PlayerUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_playerDomain))
		return false;
	PlayerLabels const & l = playerLabels();
	Object * const player = getPlayer();
	// The level defaults to 1, both with no player and when the query gives no answer.
	if (label == l.level)
		out = player ? GetLevelQuery::query(*player, 1) : 1;
	else if (label == l.cash)
		out = player ? GetCashQuery::ask(*player, 0) : 0;
	else if (label == l.platinum)
		out = m_session ? m_session->getPlatinumAvailable() : 0;
	else if (label == l.healthPotions)
		out = player ? GetHealthPotionsQuery::ask(*player, 0) : 0;
	else if (label == l.manaPotions)
		out = player ? GetManaPotionsQuery::ask(*player, 0) : 0;
	else if (label == l.achievementPoints)
		out = player ? GetAchievementPointsQuery::ask(*player, 0) : 0;
	else if (label == l.achievementCount)
		out = player ? AchievementTable::getTotalNumberOfEarnedAchievements(*player) : 0;
	else if (label == l.achievementsTotalAvailable)
		out = AchievementTable::getTotalNumberOfAchievements();
	else if (label == l.achievementPointsTotalAvailable)
		out = AchievementTable::getTotalAchievementPoints();
	else if (label == l.characterSlotCount)
		out = m_session ? static_cast<int32>(m_session->getCharacterSlotCount()) : 0;
	else
		return false;
	return true;
}

bool PlayerUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_playerDomain) || label != playerLabels().characterName)
		return false;
	// The name lives in the player's property, which outlives the request.
	if (Object * const player = getPlayer())
		out = &GetNameQuery::query(*player, cs_noPlayerName);
	return true;
}

std::shared_ptr<DynamicData> const & PlayerUiHelper::getSession() const
{
	return m_session;
}

Object * PlayerUiHelper::getPlayer() const
{
	// Null when there is no session or no player. The pointer is borrowed from the session's
	// shared pointer.
	return m_session ? m_session->getPlayer().get() : nullptr;
}
