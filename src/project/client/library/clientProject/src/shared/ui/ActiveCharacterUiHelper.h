#ifndef INCLUDED_ActiveCharacterUiHelper_H
#define INCLUDED_ActiveCharacterUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/time/Timer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class DynamicData;
class Icon;
class MissionProgress;
class Object;
class Timestamp;

// The level-up and reward displays' labels (domain "activeCharacter"): the player's name,
// level, cash and experience, what the current level granted, flags that stay up for a
// configured time after a cash or experience award has played or an action point came, and
// the campaigns the current level or the last completed mission unlocked, each of which the
// player can open. It follows the session's player.
class ActiveCharacterUiHelper : public UiHelper
{
public:
	// A campaign the player may open: its name, the name shown and its icon.
	struct CampaignEntry
	{
		CrcString name;
		std::string displayName;
		std::shared_ptr<Icon const> icon;
	};

	explicit ActiveCharacterUiHelper(std::shared_ptr<DynamicData> const & session);
	~ActiveCharacterUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	void alter(float elapsedTime) override;

	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<Object> const & getPlayer() const;
	std::vector<CampaignEntry> const & getLevelCampaigns() const;
	std::vector<CampaignEntry> const & getMissionCampaigns() const;
	bool isCashAwardRecent() const;
	bool isExperienceAwardRecent() const;
	bool isActionPointRecent() const;

private:
	ActiveCharacterUiHelper(ActiveCharacterUiHelper const &) = delete;
	ActiveCharacterUiHelper & operator=(ActiveCharacterUiHelper const &) = delete;

	void follow(std::shared_ptr<Object> const & player);
	void unfollow();
	void rebuildLevelCampaigns();
	void rebuildMissionCampaigns(MissionProgress const * progress);
	void rebuildMissionCampaignsFromLastMission();
	void activate(std::vector<CampaignEntry> const & entries, int32 index);
	std::shared_ptr<UiImage const> getSkillImage(CrcString const & skill);

	void onRewardEffectCompleted(int32 kind);
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onActionPointsChanged(uint32 points, uint32 previous, Timestamp const & previousTime, Timestamp const & nextTime);
	void onMissionIterationCompleted(std::shared_ptr<MissionProgress> const & progress, bool fromReadyState);
	void onPlayerAdvancedLevel();

	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> m_player;
	std::vector<CampaignEntry> m_levelCampaigns;
	std::vector<CampaignEntry> m_missionCampaigns;
	std::map<CrcString, std::shared_ptr<UiImage const>> m_skillIcons;
	bool m_cashAwardRecent;
	Timer m_cashAwardTimer;
	bool m_experienceAwardRecent;
	Timer m_experienceAwardTimer;
	bool m_actionPointRecent;
	Timer m_actionPointTimer;
	std::string m_text;
};

#endif
