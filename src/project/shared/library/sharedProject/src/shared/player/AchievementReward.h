#ifndef INCLUDED_AchievementReward_H
#define INCLUDED_AchievementReward_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>

// What earning an achievement grants: an item template, experience stated as a level, gold,
// achievement points and a title (by its name in the title table). Empty names grant nothing.
class AchievementReward
{
public:
	// The labels the achievement table's editor shows the fields under.
	static char const * const cms_itemLabel;
	static char const * const cms_levelForXpLabel;
	static char const * const cms_goldLabel;
	static char const * const cms_achievementPointsLabel;
	static char const * const cms_titleLabel;

	// Every field empty or 0: what failed lookups answer.
	static AchievementReward const & getEmpty();

	AchievementReward() = default;
	AchievementReward(CrcString const & item, int32 levelForXp, int32 gold, int32 achievementPoints, CrcString const & title);

	CrcString const & getItem() const { return m_item; }
	int32 getGold() const { return m_gold; }
	int32 getAchievementPoints() const { return m_achievementPoints; }
	CrcString const & getTitle() const { return m_title; }
	// The title table's text for the title; empty when it does not know it.
	std::string getTitleText() const;

	bool operator==(AchievementReward const & rhs) const;

private:
	CrcString m_item;
	int32 m_levelForXp = 0;
	int32 m_gold = 0;
	int32 m_achievementPoints = 0;
	CrcString m_title;
};

#endif
