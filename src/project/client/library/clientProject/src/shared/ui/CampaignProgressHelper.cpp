/*
 * Presents one campaign for a page: its icon, rank, progress as a ratio and as percentage text,
 * counts of completed and required missions, whether it is unlocked, newly open or recommended,
 * how many friends are in it, and what it requires. Apart from the icon, the friends view and the
 * cached percentage text, every value is asked of the player on each call, through queries keyed
 * by the category name and the player's current rank, so results follow the player without a
 * refresh. Without a session or player the getters give defaults: rank 1, ratio 0, counts 0 and
 * false.
 */
#include "shared/ui/CampaignProgressHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/mission/MissionProgressEvents.h"

#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/FormattedString.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace CampaignProgressHelperNamespace
{
	std::string const cs_noCampaignName;
}

using namespace CampaignProgressHelperNamespace;

// With no session, every getter that needs the player returns its default.
CampaignProgressHelper::CampaignProgressHelper() :
	// The table's empty record: an unknown name's.
	m_category(DungeonCategoryTable::getCategory(CrcString())),
	m_session(),
	m_icon(),
	m_percentageText(),
	m_friends()
{
}

CampaignProgressHelper::CampaignProgressHelper(DungeonCategoryTable::Category const & category, std::shared_ptr<DynamicData> const & session) :
	m_category(category),
	m_session(session),
	m_icon(),
	m_percentageText(),
	m_friends()
{
	// The icon is fetched once here and kept for the helper's lifetime.
	if (!m_category.icon.isEmpty())
		m_icon = IconList::fetch(m_category.icon);
	// Built only with a name, a session and a social manager, and at the rank held now; a later
	// rank change does not rebuild it.
	if (!m_category.name.isEmpty() && m_session && m_session->getSocialManager())
		m_friends = std::make_shared<SocialManager::FriendsInCampaignView>(*m_session->getSocialManager(), m_category.name, getRank());
}

CampaignProgressHelper::~CampaignProgressHelper() = default;

DungeonCategoryTable::Category const & CampaignProgressHelper::getCategory() const
{
	return m_category;
}

std::shared_ptr<Icon const> const & CampaignProgressHelper::getIcon() const
{
	return m_icon;
}

Object * CampaignProgressHelper::getPlayer() const
{
	return m_session ? m_session->getPlayer().get() : nullptr;
}

DungeonCategoryMissionsTable::Rank const & CampaignProgressHelper::getRankMissions() const
{
	return DungeonCategoryMissionsTable::getRank(m_category.name, getRank());
}

int32 CampaignProgressHelper::getRank() const
{
	Object * const player = getPlayer();
	// Without a player the rank is 1, so the rank-1 missions are the ones read.
	return player ? GetDungeonCategoryRankQuery::ask(*player, m_category.name, 1) : 1;
}

float CampaignProgressHelper::getProgressRatio() const
{
	Object * const player = getPlayer();
	return player ? GetDungeonCategoryProgressQuery::ask(*player, m_category.name, getRank(), 0.0f) : 0.0f;
}

std::string const & CampaignProgressHelper::getProgressPercentageText()
{
	// Pages ask every frame; the text is made again only when the ratio moved.
	float const ratio = getProgressRatio();
	// The empty test makes the first call format the text whatever the stored ratio is. %.0f
	// rounds, so a ratio of 0.456 gives "46%".
	if (m_percentageText.empty() || ratio != m_percentageRatio)
	{
		char buffer[32];
		m_percentageText = FormattedString<32>::sprintf(buffer, "%.0f%%", static_cast<double>(ratio * 100.0f));
		m_percentageRatio = ratio;
	}
	return m_percentageText;
}

int32 CampaignProgressHelper::getMissionsCompleted() const
{
	Object * const player = getPlayer();
	if (!player)
		return 0;
	DungeonCategoryMissionsTable::Rank const & missions = getRankMissions();
	// Counts the current rank's missions whose progress record exists and is complete; a mission
	// with no record counts as not done.
	return static_cast<int32>(std::count_if(missions.begin(), missions.end(), [player](DungeonCategoryMissionsTable::RankEntry const & entry) {
		std::shared_ptr<MissionProgress> const record = GetMissionProgressQuery::ask(*player, entry.getMissionTemplateName());
		return record && record->isMissionComplete();
	}));
}

int32 CampaignProgressHelper::getMissionsRequired() const
{
	return static_cast<int32>(getRankMissions().size());
}

bool CampaignProgressHelper::isAvailable() const
{
	Object * const player = getPlayer();
	return player && DungeonCategoryMissionsTable::isCampaignUnlocked(*player, m_category.name);
}

bool CampaignProgressHelper::isNewlyAvailable() const
{
	// Only an unlocked campaign still at rank 1 can be newly available, and only while none of its
	// rank-1 missions has been completed even once.
	if (!isAvailable() || getRank() != 1)
		return false;
	Object * const player = getPlayer();
	for (DungeonCategoryMissionsTable::RankEntry const & entry : DungeonCategoryMissionsTable::getRank(m_category.name, 1))
		if (std::shared_ptr<MissionProgress> const record = GetMissionProgressQuery::ask(*player, entry.getMissionTemplateName()))
			if (record->getNumberOfIterationsCompleted() >= 1)
				return false;
	return true;
}

bool CampaignProgressHelper::isRecommended() const
{
	Object * const player = getPlayer();
	int32 const level = player ? GetLevelQuery::query(*player, 0) : 0;
	// Both bounds are inclusive; without a player the level is 0, which still passes if the
	// minimum is 0.
	return level >= m_category.recommendedLevelMinimum && level <= m_category.recommendedLevelMaximum;
}

bool CampaignProgressHelper::hasMissionReadyForCompletion() const
{
	Object * const player = getPlayer();
	if (!player)
		return false;
	DungeonCategoryMissionsTable::Rank const & missions = getRankMissions();
	return std::any_of(missions.begin(), missions.end(), [player](DungeonCategoryMissionsTable::RankEntry const & entry) {
		std::shared_ptr<MissionProgress> const record = GetMissionProgressQuery::ask(*player, entry.getMissionTemplateName());
		return record && record->isReadyToComplete();
	});
}

int32 CampaignProgressHelper::getNumberFriendsInCampaign() const
{
	// 0 when the friends view was never built.
	return m_friends ? static_cast<int32>(m_friends->getFriends().size()) : 0;
}

int32 CampaignProgressHelper::getLevelRequirement() const
{
	return DungeonCategoryMissionsTable::getLevelRequirement(m_category.name);
}

std::string const & CampaignProgressHelper::getRequiredCampaignName() const
{
	CrcString const & required = DungeonCategoryMissionsTable::getCampaignRequirement(m_category.name);
	// No required campaign gives the lasting empty name; otherwise the required category's display
	// name is looked up.
	return required.isEmpty() ? cs_noCampaignName : DungeonCategoryTable::getCategory(required).displayName.getStdString();
}
