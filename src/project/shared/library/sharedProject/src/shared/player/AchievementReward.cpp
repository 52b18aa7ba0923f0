/*
 * Holds an achievement's reward values, hands out one shared empty reward, looks the title up in
 * TitleTable and compares rewards field by field.
 */
#include "shared/player/AchievementReward.h"

#include "shared/player/TitleTable.h"

char const * const AchievementReward::cms_itemLabel = "item";
char const * const AchievementReward::cms_levelForXpLabel = "level (for xp)";
char const * const AchievementReward::cms_goldLabel = "gold";
char const * const AchievementReward::cms_achievementPointsLabel = "achievement points";
char const * const AchievementReward::cms_titleLabel = "title";

AchievementReward const & AchievementReward::getEmpty()
{
	// A function-local static, built on first use and returned by reference so callers never hold
	// a temporary.
	static AchievementReward const s_empty;
	return s_empty;
}

AchievementReward::AchievementReward(CrcString const & item, int32 const levelForXp, int32 const gold, int32 const achievementPoints, CrcString const & title) :
	m_item(item),
	m_levelForXp(levelForXp),
	m_gold(gold),
	m_achievementPoints(achievementPoints),
	m_title(title)
{
}

std::string AchievementReward::getTitleText() const
{
	return TitleTable::getTitle(m_title);
}

bool AchievementReward::operator==(AchievementReward const & rhs) const
{
	// This includes m_levelForXp, which has no getter, so two rewards that differ only in level
	// compare unequal.
	return m_item == rhs.m_item && m_levelForXp == rhs.m_levelForXp && m_gold == rhs.m_gold && m_achievementPoints == rhs.m_achievementPoints && m_title == rhs.m_title;
}
