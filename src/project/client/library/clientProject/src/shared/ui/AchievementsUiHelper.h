#ifndef INCLUDED_AchievementsUiHelper_H
#define INCLUDED_AchievementsUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/utility/IconListCache.h"

#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <string>

class AchievementReward;
class DynamicData;
class ItemTemplate;
class UiParameterInterface;

// The status screen's achievements page (labels "status|", page "achievements"): the
// achievements of one category with their icons and which the player holds, the category's
// point totals, and the selected achievement's details and reward. The category is held as the
// CRC-32C of its name; nothing of the table or the player is kept, so every read asks afresh.
class AchievementsUiHelper : public UiHelper
{
public:
	static char const * const cms_pageName;
	static char const * const cms_listName;

	// The page argument "category:index" opens on that category (its CRC in signed decimal) and
	// achievement; the index may be left out, and an empty argument opens on none.
	AchievementsUiHelper(UiParameterInterface & window, std::shared_ptr<DynamicData> const & session, std::string const & pageArgument);
	~AchievementsUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;

	uint32 getCategory() const;
	int32 getSelectedItem() const;

private:
	AchievementsUiHelper(AchievementsUiHelper const &) = delete;
	AchievementsUiHelper & operator=(AchievementsUiHelper const &) = delete;

	bool isGranted(uint32 achievementId) const;
	// The reward's item template; null when the reward names none.
	std::shared_ptr<ItemTemplate const> getRewardItem(AchievementReward const & reward);
	std::shared_ptr<UiImage const> getIcon(CrcString const & iconName);

	std::shared_ptr<DynamicData> const m_session;
	int32 m_selectedItem;
	uint32 m_category;
	IconListCache m_icons;
	std::map<uint32, std::shared_ptr<ItemTemplate const>> m_itemTemplates;
};

#endif
