/*
 * Serves the achievements page for one category and one selected row, reading AchievementTable,
 * TitleTable and the session on each call. The category is a uint32, compared with or replaced by
 * the CRC of the name at the end of a label, while row labels end in an index read by
 * UiHelperLabels::readIndex. Selecting a category moves the selection to row 0 and posts a scroll
 * event for the list through WindowManager. Activating the page instead hands a scroll event for
 * the selected row straight to its pages. Icons and reward item templates are cached for the
 * helper's lifetime.
 */
#include "shared/ui/AchievementsUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/AchievementReward.h"
#include "shared/player/AchievementTable.h"
#include "shared/player/TitleTable.h"

#include "shared/core/Crc.h"
#include "shared/core/StringUtilities.h"
#include "shared/icon/Icon.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <string_view>
#include <vector>

// activate compares against the page name; every scroll event targets the list name.
char const * const AchievementsUiHelper::cms_pageName = "achievements";
char const * const AchievementsUiHelper::cms_listName = "achievement list";

namespace AchievementsUiHelperNamespace
{
	// The fixed labels, built once on the first call of achievementLabels.
	struct AchievementLabels
	{
		CrcString const selectedItemGranted{"status|achievementsSelectedItemGranted"};
		CrcString const rewardHasItem{"status|achievementsSelectedItemRewardHasItem"};
		CrcString const rewardHasGold{"status|achievementsSelectedItemRewardHasGold"};
		CrcString const rewardHasPoints{"status|achievementsSelectedItemRewardHasAchievementPoints"};
		CrcString const rewardHasTitle{"status|achievementsSelectedItemRewardHasTitle"};
		CrcString const selectedItemIcon{"status|achievementsSelectedItemIcon"};
		CrcString const rewardItemIcon{"status|achievementsSelectedItemRewardItemIcon"};
		CrcString const totalPoints{"status|achievementsCurrentCategoryTotalPoints"};
		CrcString const grantedPoints{"status|achievementsCurrentCategoryGrantedPoints"};
		CrcString const grantedCount{"status|achievementsCurrentCategoryGrantedCount"};
		CrcString const numberOfItems{"status|achievementsNumberOfItems"};
		CrcString const selectedItemIndex{"status|achievementsSelectedItemIndex"};
		CrcString const rewardGold{"status|achievementsSelectedItemRewardGoldAmount"};
		CrcString const rewardPoints{"status|achievementsSelectedItemRewardAchievementPoints"};
		CrcString const selectedItemName{"status|achievementsSelectedItemName"};
		CrcString const selectedItemDescription{"status|achievementsSelectedItemDescription"};
		CrcString const rewardItemName{"status|achievementsSelectedItemRewardItemName"};
		CrcString const rewardTitle{"status|achievementsSelectedItemRewardTitle"};
		CrcString const pageName{AchievementsUiHelper::cms_pageName};
		CrcString const listName{AchievementsUiHelper::cms_listName};
	};

	AchievementLabels const & achievementLabels()
	{
		static AchievementLabels const s_labels;
		return s_labels;
	}

	// Prefixes followed either by a row index (ItemGranted, ItemIcon, ItemCaption, ItemSelected)
	// or by a category name whose CRC is used (SelectedCategory, CategorySelected).
	std::string_view const cs_achievementItemGranted = "status|achievementsItemGranted_";
	std::string_view const cs_achievementSelectedCategory = "status|achievementsSelectedCategory_";
	std::string_view const cs_achievementItemIcon = "status|achievementsItemIcon_";
	std::string_view const cs_achievementItemCaption = "status|achievementsItemCaption_";
	std::string_view const cs_achievementItemSelected = "status|AchievementsItemSelected_";
	std::string_view const cs_achievementCategorySelected = "status|AchievementsCategorySelected_";

	// Has static lifetime, so the address getString hands out when there is no row or reward item
	// stays valid after the call.
	std::string const cs_noAchievementText;

	// The list control of the page brings the item into view.
	WindowEvent makeAchievementScrollEvent(int32 const item)
	{
		WindowEvent scroll;
		scroll.kind = WindowEvent::K_userInterfaceNotification;
		scroll.nameCrc = achievementLabels().listName.getCrc();
		scroll.firstValue = 0;
		// No selection (-1) scrolls to row 0; row 5 stays 5.
		scroll.secondValue = std::max(item, 0);
		scroll.flag = true;
		return scroll;
	}
}

using namespace AchievementsUiHelperNamespace;

// Splits the argument on ":". Example: "-1:3" gives toInt -1, which as uint32 is 4294967295, and
// row 3; "12345" gives category 12345 with no row selected (-1); an empty argument keeps category
// 0 and row -1.
AchievementsUiHelper::AchievementsUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<DynamicData> const & session, std::string const & pageArgument) :
	UiHelper(),
	m_session(session),
	m_selectedItem(-1),
	m_category(0),
	m_icons(),
	m_itemTemplates()
{
	if (pageArgument.empty())
		return;
	std::vector<std::string> pieces;
	StringUtilities::split(pageArgument, ":", pieces);
	if (!pieces.empty())
		m_category = static_cast<uint32>(StringUtilities::toInt(pieces[0].c_str()));
	if (pieces.size() > 1)
		m_selectedItem = StringUtilities::toInt(pieces[1].c_str());
}

AchievementsUiHelper::~AchievementsUiHelper() = default;

bool AchievementsUiHelper::getBoolean(CrcString const & label, bool & out)
{
	AchievementLabels const & labels = achievementLabels();
	int32 index = 0;
	// Row labels answer whether that row of the current category is held; category labels answer
	// whether their name's CRC is the current category.
	if (UiHelperLabels::readIndex(label, cs_achievementItemGranted, index))
	{
		out = isGranted(AchievementTable::getAchievementId(m_category, index));
		return true;
	}
	if (UiHelperLabels::hasPrefix(label, cs_achievementSelectedCategory))
	{
		out = m_category == UiHelperLabels::getTailCrc(label, cs_achievementSelectedCategory);
		return true;
	}
	// One reward lookup serves the four reward labels: an item counts when its name is non-empty,
	// gold and points when above zero, and a title when TitleTable gives non-empty text.
	AchievementReward const & reward = AchievementTable::getReward(m_category, m_selectedItem);
	if (label == labels.selectedItemGranted)
		out = isGranted(AchievementTable::getAchievementId(m_category, m_selectedItem));
	else if (label == labels.rewardHasItem)
		out = !reward.getItem().isEmpty();
	else if (label == labels.rewardHasGold)
		out = reward.getGold() > 0;
	else if (label == labels.rewardHasPoints)
		out = reward.getAchievementPoints() > 0;
	else if (label == labels.rewardHasTitle)
		out = !TitleTable::getTitle(reward.getTitle()).empty();
	else
		return false;
	return true;
}

bool AchievementsUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	AchievementLabels const & labels = achievementLabels();
	int32 index = 0;
	// A row icon label takes its index from the label, the selected-icon label uses
	// m_selectedItem, and the reward icon comes from the reward's item template. Row and selected
	// icons are null with no row (-1) or no category (0), and a null answer still returns true.
	if (!UiHelperLabels::readIndex(label, cs_achievementItemIcon, index))
	{
		if (label == labels.rewardItemIcon)
		{
			std::shared_ptr<ItemTemplate const> const item = getRewardItem(AchievementTable::getReward(m_category, m_selectedItem));
			out = item ? getIcon(item->getIcon()) : nullptr;
			return true;
		}
		if (label != labels.selectedItemIcon)
			return false;
		index = m_selectedItem;
	}
	out = index != -1 && m_category != 0 ? getIcon(AchievementTable::getIcon(m_category, index)) : nullptr;
	return true;
}

bool AchievementsUiHelper::getInteger(CrcString const & label, int32 & out)
{
	AchievementLabels const & labels = achievementLabels();
	// Count and points come from one pass over every row of the category, and the label picks
	// which. Example: rows 0 and 2 held, rewarding 10 and 5 points, give count 2 and points 15.
	if (label == labels.grantedPoints || label == labels.grantedCount)
	{
		int32 count = 0;
		int32 points = 0;
		int const size = AchievementTable::getNumberOfAchievements(m_category);
		for (int index = 0; index < size; ++index)
			if (isGranted(AchievementTable::getAchievementId(m_category, index)))
			{
				++count;
				points += AchievementTable::getReward(m_category, index).getAchievementPoints();
			}
		out = label == labels.grantedCount ? count : points;
	}
	else if (label == labels.totalPoints)
		out = AchievementTable::getAchievementPoints(m_category);
	else if (label == labels.numberOfItems)
		out = AchievementTable::getNumberOfAchievements(m_category);
	else if (label == labels.selectedItemIndex)
		out = m_selectedItem;
	else if (label == labels.rewardGold)
		out = AchievementTable::getReward(m_category, m_selectedItem).getGold();
	else if (label == labels.rewardPoints)
		out = AchievementTable::getReward(m_category, m_selectedItem).getAchievementPoints();
	else
		return false;
	return true;
}

bool AchievementsUiHelper::getString(CrcString const & label, std::string const * & out)
{
	AchievementLabels const & labels = achievementLabels();
	int32 index = m_selectedItem;
	bool const caption = UiHelperLabels::readIndex(label, cs_achievementItemCaption, index);
	// Captions read their row from the label; the selected name and description use
	// m_selectedItem. Captions and the selected name show displayName, and only the description
	// label shows description.
	if (caption || label == labels.selectedItemName || label == labels.selectedItemDescription)
	{
		// The table's own rows: their texts stay while the table does.
		AchievementTable::Achievement const * const achievement = AchievementTable::getAchievement(m_category, index);
		if (!achievement)
			out = &cs_noAchievementText;
		else
			out = label == labels.selectedItemDescription ? &achievement->description : &achievement->displayName;
		return true;
	}
	if (label == labels.rewardItemName)
	{
		std::shared_ptr<ItemTemplate const> const item = getRewardItem(AchievementTable::getReward(m_category, m_selectedItem));
		out = item ? &item->getName() : &cs_noAchievementText;
		return true;
	}
	if (label == labels.rewardTitle)
	{
		out = &TitleTable::getTitle(AchievementTable::getReward(m_category, m_selectedItem).getTitle());
		return true;
	}
	return false;
}

bool AchievementsUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	int32 index = 0;
	// A row selection is stored as given. Selecting a category resets the row to 0 and sends the
	// scroll through WindowManager.
	if (UiHelperLabels::readIndex(label, cs_achievementItemSelected, index))
	{
		m_selectedItem = index;
		return true;
	}
	if (UiHelperLabels::hasPrefix(label, cs_achievementCategorySelected))
	{
		m_selectedItem = 0;
		m_category = UiHelperLabels::getTailCrc(label, cs_achievementCategorySelected);
		WindowManager::handleEvent(makeAchievementScrollEvent(m_selectedItem));
		return true;
	}
	return false;
}

void AchievementsUiHelper::activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner)
{
	// Only the achievements page scrolls. The event for the selected row goes to each page that is
	// present, with -1 turned into row 0 by makeAchievementScrollEvent.
	if (name != achievementLabels().pageName)
		return;
	WindowEvent const scroll = makeAchievementScrollEvent(m_selectedItem);
	for (std::shared_ptr<UiPage> const & page : {first, second})
		if (page)
			page->processInputEvent(scroll, owner, std::string());
}

uint32 AchievementsUiHelper::getCategory() const
{
	return m_category;
}

int32 AchievementsUiHelper::getSelectedItem() const
{
	return m_selectedItem;
}

// ======================================================================

bool AchievementsUiHelper::isGranted(uint32 const achievementId) const
{
	// False without a session or a player.
	return m_session && m_session->getPlayer() && m_session->hasAchievement(achievementId);
}

std::shared_ptr<ItemTemplate const> AchievementsUiHelper::getRewardItem(AchievementReward const & reward)
{
	CrcString const & name = reward.getItem();
	if (name.isEmpty())
		return nullptr;
	// operator[] inserts an empty entry for a new name; a fetch that finds nothing leaves it null,
	// so the next call tries again.
	std::shared_ptr<ItemTemplate const> & item = m_itemTemplates[name.getCrc()];
	if (!item)
		item = ItemTemplateList::fetch(name);
	return item;
}

std::shared_ptr<UiImage const> AchievementsUiHelper::getIcon(CrcString const & iconName)
{
	if (iconName.isEmpty())
		return nullptr;
	// Null for an empty name or when the cache yields no icon.
	std::shared_ptr<Icon const> const icon = m_icons.fetch(iconName);
	return icon ? icon->getImage() : nullptr;
}
