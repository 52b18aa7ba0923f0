#ifndef INCLUDED_CampaignProgressHelper_H
#define INCLUDED_CampaignProgressHelper_H

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/game/SocialManagerFriendsViews.h"

#include <memory>
#include <string>

class DynamicData;
class Icon;
class Object;

// One campaign row of the campaign pages: its figures computed on each ask from the campaign
// tables and the session's current player; only the icon and the friends view are fixed when
// the row is made.
class CampaignProgressHelper
{
public:
	// The empty campaign, without a session.
	CampaignProgressHelper();
	CampaignProgressHelper(DungeonCategoryTable::Category const & category, std::shared_ptr<DynamicData> const & session);
	~CampaignProgressHelper();
	CampaignProgressHelper(CampaignProgressHelper const &) = delete;
	CampaignProgressHelper & operator=(CampaignProgressHelper const &) = delete;

	DungeonCategoryTable::Category const & getCategory() const;
	std::shared_ptr<Icon const> const & getIcon() const;

	int32 getRank() const;
	float getProgressRatio() const;
	std::string const & getProgressPercentageText();
	int32 getMissionsCompleted() const;
	int32 getMissionsRequired() const;
	bool isAvailable() const;
	bool isNewlyAvailable() const;
	bool isRecommended() const;
	bool hasMissionReadyForCompletion() const;
	int32 getNumberFriendsInCampaign() const;
	int32 getLevelRequirement() const;
	// The shown name of the campaign this one requires; empty for none.
	std::string const & getRequiredCampaignName() const;

private:
	Object * getPlayer() const;
	DungeonCategoryMissionsTable::Rank const & getRankMissions() const;

	// A copy: the table is read afresh on each run of the game chain.
	DungeonCategoryTable::Category const m_category;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Icon const> m_icon;
	std::string m_percentageText;
	float m_percentageRatio = 0.0f;
	std::shared_ptr<SocialManager::FriendsInCampaignView> m_friends;
};

#endif
