/*
 * Answers the campaign pages' labels by matching each label against one table of row families and
 * exact labels, then reading either the campaign at that row or the selected campaign. The row
 * list is rebuilt from the campaign table's names whenever the player changes and whenever a rank
 * is completed. A rebuild reuses existing rows whose names still come in the same order. The
 * selection lives in m_selected and m_selectedRank. It is first taken from the player's stored
 * choice, then follows the selected event. Choosing a row only fires that event, and
 * onCampaignSelected moves the selection when the event arrives.
 */
#include "shared/ui/CampaignUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/ui/CampaignProgressHelper.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/AuthAccountFlagTable.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/dungeon/DungeonCategoryTable.h"

#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>

namespace CampaignUiHelperNamespace
{
	// Name of the campaign list window that querySelection notifies with the selected row's
	// position.
	CrcString const cs_campaignList("campaign_list");

	// Family indices follow the order of the family labels in campaignRowFamilies. The grouping is
	// load-bearing: getBoolean takes CF_available to CF_hasFriendInCampaign, getInteger takes
	// CF_levelRequirement to CF_numberFriendsInCampaign, and getString takes CF_description to
	// CF_requiredCampaignName. A new family must sit inside the right range, and its label must
	// sit at the same position in the list.
	enum CampaignFamily
	{
		CF_available,
		CF_hasLevelRequirement,
		CF_hasMissionReadyForCompletion,
		CF_hasRequiredCampaign,
		CF_newlyAvailable,
		CF_recommended,
		CF_selected,
		CF_hasFriendInCampaign,
		CF_progressRatio,
		CF_icon,
		CF_levelRequirement,
		CF_maximumRecommendedLevel,
		CF_minimumRecommendedLevel,
		CF_missionsCompleted,
		CF_missionsRequired,
		CF_rank,
		CF_numberFriendsInCampaign,
		CF_description,
		CF_name,
		CF_progressPercentage,
		CF_requiredCampaignName,
		CF_select
	};

	// Exact indices follow the order of the exact labels in campaignRowFamilies; moving one
	// without the other makes labels answer the wrong figure.
	enum CampaignExact
	{
		CE_newCampaignAvailable,
		CE_selectedProgressRatio,
		CE_count,
		CE_index,
		CE_selectedLevelRequirement,
		CE_selectedMaximumRecommendedLevel,
		CE_selectedMinimumRecommendedLevel,
		CE_selectedMissionsCompleted,
		CE_selectedMissionsRequired,
		CE_selectedRank,
		CE_selectedName,
		CE_selectedDescription,
		CE_selectedRequiredCampaignName
	};

	// Built once, on first use. The families are the label stems ending in "_", each followed by a
	// row number. The exact labels carry no row. find reports the matched family with its row, or
	// the matched exact label.
	UiHelperLabels::RowFamilies & campaignRowFamilies()
	{
		static UiHelperLabels::RowFamilies s_families("campaign|",
			{"campaign|campaignAvailable_", "campaign|campaignHasLevelRequirement_", "campaign|campaignHasMissionReadyForCompletion_",
				"campaign|campaignHasRequiredCampaign_", "campaign|campaignNewlyAvailable_", "campaign|campaignRecommended_", "campaign|campaignSelected_",
				"campaign|campaignHasFriendInCampaign_", "campaign|campaignProgressRatio_", "campaign|campaignIcon_", "campaign|campaignLevelRequirement_",
				"campaign|campaignMaximumRecommendedLevel_", "campaign|campaignMinimumRecommendedLevel_", "campaign|campaignMissionsCompleted_",
				"campaign|campaignMissionsRequired_", "campaign|campaignRank_", "campaign|campaignNumberFriendsInCampaign_", "campaign|campaignDescription_",
				"campaign|campaignName_", "campaign|campaignProgressPercentage_", "campaign|campaignRequiredCampaignName_", "campaign|CampaignSelect_"},
			{"campaign|newCampaignAvailable", "campaign|selectedCampaignProgressRatio", "campaign|campaignCount", "campaign|campaignIndex",
				"campaign|selectedCampaignLevelRequirement", "campaign|selectedCampaignMaximumRecommendedLevel",
				"campaign|selectedCampaignMinimumRecommendedLevel", "campaign|selectedCampaignMissionsCompleted",
				"campaign|selectedCampaignMissionsRequired", "campaign|selectedCampaignRank", "campaign|selectedCampaignName",
				"campaign|selectedCampaignDescription", "campaign|selectedCampaignRequiredCampaignName"});
		return s_families;
	}

	// The row answered for any index outside the list. It is one shared campaign without a
	// session, so such labels read the empty campaign's figures instead of failing.
	CampaignProgressHelper & defaultCampaign()
	{
		static CampaignProgressHelper s_default;
		return s_default;
	}
}

using namespace CampaignUiHelperNamespace;

// m_selected starts as a fresh empty campaign rather than as defaultCampaign, and the rank starts
// at 1 until a selection is made.
CampaignUiHelper::CampaignUiHelper(std::shared_ptr<DynamicData> const & session, CampaignShown const & campaignShown) :
	UiHelper(),
	m_session(session),
	m_player(),
	m_campaignShown(campaignShown),
	m_campaigns(),
	m_selected(std::make_shared<CampaignProgressHelper>()),
	m_selectedRank(1)
{
	// Without a session nothing is subscribed, the list stays empty, and every row label reads the
	// default campaign.
	if (!m_session)
		return;
	PlayerChangedEvent::get().subscribe(*m_session, this, &CampaignUiHelper::onPlayerChanged);
	// If the session has no player yet, null equals the empty m_player, so onPlayerChanged returns
	// at once and the list is not built until a player arrives.
	onPlayerChanged(m_session->getPlayer());
}

CampaignUiHelper::~CampaignUiHelper()
{
	// The player's subscriptions go first, while m_player still names the object they were made
	// on.
	unsubscribePlayer();
	if (m_session)
		PlayerChangedEvent::get().unsubscribe(*m_session, this, &CampaignUiHelper::onPlayerChanged);
}

std::shared_ptr<DynamicData> const & CampaignUiHelper::getSession() const
{
	return m_session;
}

std::vector<std::shared_ptr<CampaignProgressHelper>> const & CampaignUiHelper::getCampaigns() const
{
	return m_campaigns;
}

CampaignProgressHelper & CampaignUiHelper::getSelectedCampaign() const
{
	return *m_selected;
}

int32 CampaignUiHelper::getSelectedCampaignRank() const
{
	return m_selectedRank;
}

CampaignProgressHelper & CampaignUiHelper::getCampaign(int64 const index) const
{
	// isInList rejects negative and past-the-end indices. With three campaigns, for example, index
	// 3 or -1 both give the default campaign.
	return UiHelperLabels::isInList(index, m_campaigns.size()) ? *m_campaigns[static_cast<size_t>(index)] : defaultCampaign();
}

// ----------------------------------------------------------------------

bool CampaignUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = campaignRowFamilies().find(label);
	// Computed over the whole list: true when any campaign other than the selected one is newly
	// available. The selected campaign is excluded by name, not by object.
	if (row.exact == CE_newCampaignAvailable)
	{
		CrcString const & selected = m_selected->getCategory().name;
		out = std::any_of(m_campaigns.begin(), m_campaigns.end(), [&selected](std::shared_ptr<CampaignProgressHelper> const & campaign) {
			return campaign->getCategory().name != selected && campaign->isNewlyAvailable();
		});
		return true;
	}
	// Only the boolean families are answered here; every other label returns false.
	if (row.family < CF_available || row.family > CF_hasFriendInCampaign)
		return false;
	CampaignProgressHelper & campaign = getCampaign(row.row);
	switch (row.family)
	{
	case CF_available: out = campaign.isAvailable(); break;
	// A level requirement of 1 counts as no requirement, so only 2 and above set this flag.
	case CF_hasLevelRequirement: out = campaign.getLevelRequirement() > 1; break;
	case CF_hasMissionReadyForCompletion: out = campaign.hasMissionReadyForCompletion(); break;
	case CF_hasRequiredCampaign: out = !campaign.getRequiredCampaignName().empty(); break;
	case CF_newlyAvailable: out = campaign.isNewlyAvailable(); break;
	case CF_recommended: out = campaign.isRecommended(); break;
	// The comparison is by object: true only for the row holding the very CampaignProgressHelper
	// that m_selected points at.
	case CF_selected: out = UiHelperLabels::isInList(row.row, m_campaigns.size()) && &campaign == m_selected.get(); break;
	// The default branch is CF_hasFriendInCampaign, the last family of the boolean range.
	default: out = campaign.getNumberFriendsInCampaign() != 0; break;
	}
	return true;
}

bool CampaignUiHelper::getFloat(CrcString const & label, float & out)
{
	UiHelperLabels::RowFamilies::Row const row = campaignRowFamilies().find(label);
	// The exact label is tested before the family, because an exact label carries no row.
	if (row.exact == CE_selectedProgressRatio)
		out = m_selected->getProgressRatio();
	else if (row.family == CF_progressRatio)
		out = getCampaign(row.row).getProgressRatio();
	else
		return false;
	return true;
}

bool CampaignUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = campaignRowFamilies().find(label);
	if (row.family != CF_icon)
		return false;
	// A campaign without an icon leaves out unchanged but still answers true.
	if (std::shared_ptr<Icon const> const & icon = getCampaign(row.row).getIcon())
		out = icon->getImage();
	return true;
}

bool CampaignUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = campaignRowFamilies().find(label);
	// The integer families form one contiguous range, so a single range test picks the per-row
	// labels before the exact ones.
	if (row.family >= CF_levelRequirement && row.family <= CF_numberFriendsInCampaign)
	{
		CampaignProgressHelper & campaign = getCampaign(row.row);
		switch (row.family)
		{
		case CF_levelRequirement: out = campaign.getLevelRequirement(); break;
		// The recommended levels come straight from the campaign table's category, independent of
		// the player.
		case CF_maximumRecommendedLevel: out = campaign.getCategory().recommendedLevelMaximum; break;
		case CF_minimumRecommendedLevel: out = campaign.getCategory().recommendedLevelMinimum; break;
		case CF_missionsCompleted: out = campaign.getMissionsCompleted(); break;
		case CF_missionsRequired: out = campaign.getMissionsRequired(); break;
		case CF_rank: out = campaign.getRank(); break;
		default: out = campaign.getNumberFriendsInCampaign(); break;
		}
		return true;
	}
	switch (row.exact)
	{
	case CE_count: out = static_cast<int32>(m_campaigns.size()); break;
	case CE_index:
		// The selected row's position in the list. When m_selected is not in the list, find
		// returns the end, so the index equals the count; with four rows that is 4.
		out = static_cast<int32>(std::find(m_campaigns.begin(), m_campaigns.end(), m_selected) - m_campaigns.begin());
		break;
	case CE_selectedLevelRequirement: out = m_selected->getLevelRequirement(); break;
	case CE_selectedMaximumRecommendedLevel: out = m_selected->getCategory().recommendedLevelMaximum; break;
	case CE_selectedMinimumRecommendedLevel: out = m_selected->getCategory().recommendedLevelMinimum; break;
	case CE_selectedMissionsCompleted: out = m_selected->getMissionsCompleted(); break;
	case CE_selectedMissionsRequired: out = m_selected->getMissionsRequired(); break;
	case CE_selectedRank: out = m_selected->getRank(); break;
	default: return false;
	}
	return true;
}

bool CampaignUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = campaignRowFamilies().find(label);
	// The pointers handed out point into the row's category or into its own text. They stay valid
	// only while that row object lives.
	if (row.family >= CF_description && row.family <= CF_requiredCampaignName)
	{
		CampaignProgressHelper & campaign = getCampaign(row.row);
		switch (row.family)
		{
		case CF_description: out = &campaign.getCategory().mapDescription.getStdString(); break;
		case CF_name: out = &campaign.getCategory().displayName.getStdString(); break;
		case CF_progressPercentage: out = &campaign.getProgressPercentageText(); break;
		// The default branch is CF_requiredCampaignName, which is empty when no campaign is
		// required.
		default: out = &campaign.getRequiredCampaignName(); break;
		}
		return true;
	}
	switch (row.exact)
	{
	case CE_selectedName: out = &m_selected->getCategory().displayName.getStdString(); break;
	case CE_selectedDescription: out = &m_selected->getCategory().mapDescription.getStdString(); break;
	case CE_selectedRequiredCampaignName: out = &m_selected->getRequiredCampaignName(); break;
	default: return false;
	}
	return true;
}

bool CampaignUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = campaignRowFamilies().find(label);
	// Only the select family is a command; every other label is left to other handlers.
	if (row.family != CF_select)
		return false;
	// A row outside the list still counts as handled, but nothing happens.
	if (!UiHelperLabels::isInList(row.row, m_campaigns.size()))
		return true;
	std::shared_ptr<CampaignProgressHelper> const campaign = m_campaigns[static_cast<size_t>(row.row)];
	// Choosing the row that is already selected fires nothing.
	if (campaign == m_selected)
		return true;
	// The selection is not changed here. The fired event carries the row's current rank, and
	// onCampaignSelected, subscribed on the player, moves m_selected when the event arrives.
	// Without a session or a player the choice is dropped.
	if (std::shared_ptr<Object> const player = m_session ? m_session->getPlayer() : nullptr)
		CampaignSelectedEvent::fire(*player, campaign->getCategory().name, campaign->getRank());
	return true;
}

// ----------------------------------------------------------------------

void CampaignUiHelper::unsubscribePlayer()
{
	// Without a player nothing was subscribed, so there is nothing to remove.
	if (!m_player)
		return;
	CampaignSelectedEvent::get().unsubscribe(*m_player, this, &CampaignUiHelper::onCampaignSelected);
	DungeonCategoryRankCompletedEvent::get().unsubscribe(*m_player, this, &CampaignUiHelper::onRankCompleted);
	// The reset comes after both unsubscribes, because they need the object.
	m_player.reset();
}

// Rows are reused when names keep their order. The cursor walks the old list and advances only on
// a match. For example, old [A,B,C] and names [A,C]: A is reused (cursor becomes 1), C does not
// match B and is made anew, and the old B and C are dropped. m_selected is not updated, so it may
// hold a row no longer listed.
void CampaignUiHelper::rebuild()
{
	std::vector<CrcString> names;
	// The second argument is whether the session holds the account flag given by
	// getFirstServiceFlagId. It is false without a session.
	DungeonCategoryMissionsTable::getCategoryNames(names, m_session && m_session->hasAccountFlag(AuthAccountFlagTable::getFirstServiceFlagId()));
	std::vector<std::shared_ptr<CampaignProgressHelper>> campaigns;
	size_t cursor = 0;
	for (CrcString const & name : names)
	{
		std::shared_ptr<CampaignProgressHelper> campaign;
		if (cursor < m_campaigns.size() && m_campaigns[cursor]->getCategory().name == name)
			campaign = m_campaigns[cursor++];
		else
			campaign = std::make_shared<CampaignProgressHelper>(DungeonCategoryTable::getCategory(name), m_session);
		// A campaign marked hideIfCompleted leaves the list once its progress ratio reaches 1.0. A
		// reused row still advances the cursor even when it is hidden.
		if (!campaign->getCategory().hideIfCompleted || campaign->getProgressRatio() < 1.0f)
			campaigns.push_back(campaign);
	}
	// After the swap the old list goes away at the end of the call, along with any row that only
	// it held.
	m_campaigns.swap(campaigns);
}

// Needs a session, a player and at least one row. The player's stored campaign is looked up by
// name. If the name is empty or not listed, position 0 is used. The selection is set directly, and
// the event is also fired on the player with that row's own rank.
void CampaignUiHelper::querySelection()
{
	if (!m_session || !m_session->getPlayer() || m_campaigns.empty())
		return;
	std::shared_ptr<Object> const player = m_session->getPlayer();
	CrcString const selected = GetSelectedCampaignQuery::ask(*player);
	size_t position = 0;
	if (!selected.isEmpty())
		for (size_t i = 0; i < m_campaigns.size(); ++i)
			if (m_campaigns[i]->getCategory().name == selected)
			{
				position = i;
				break;
			}
	m_selected = m_campaigns[position];
	m_selectedRank = m_selected->getRank();
	CampaignSelectedEvent::fire(*player, m_selected->getCategory().name, m_selectedRank);
	// The host is told of the selection right away, without waiting for the fired event.
	showSelected();
	// Sends the selected position to the window named by cs_campaignList as a user-interface
	// notification. firstValue is 0 and secondValue is the row position, for example 2 for the
	// third row.
	WindowEvent scroll;
	scroll.kind = WindowEvent::K_userInterfaceNotification;
	scroll.nameCrc = cs_campaignList.getCrc();
	scroll.firstValue = 0;
	scroll.secondValue = static_cast<int32>(position);
	scroll.flag = true;
	WindowManager::handleEvent(scroll);
}

// Does nothing without a callback. Otherwise it passes the selected category's map page and the
// scene the missions table gives for its name.
void CampaignUiHelper::showSelected() const
{
	if (m_campaignShown)
		m_campaignShown(m_selected->getCategory().mapUiPage, DungeonCategoryMissionsTable::getUiScene(m_selected->getCategory().name));
}

// ----------------------------------------------------------------------

void CampaignUiHelper::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// The same object, or null twice, changes nothing, so a repeated event does not rebuild the
	// list.
	if (player == m_player)
		return;
	// The old player's subscriptions must go first, or both players' events would reach this
	// helper.
	unsubscribePlayer();
	if (player)
	{
		m_player = player;
		CampaignSelectedEvent::get().subscribe(*m_player, this, &CampaignUiHelper::onCampaignSelected);
		DungeonCategoryRankCompletedEvent::get().subscribe(*m_player, this, &CampaignUiHelper::onRankCompleted);
	}
	// The rebuild must come first, because querySelection indexes the new list. With a null player
	// the list is still rebuilt, but querySelection returns early and m_selected is kept.
	rebuild();
	querySelection();
}

// A listed name takes the event's rank exactly as given, even if it differs from the row's own
// rank. An unknown name falls back to the first row with that row's own rank. With an empty list
// the selection becomes a fresh empty campaign and the host is not told.
void CampaignUiHelper::onCampaignSelected(CrcString const & campaign, int32 const rank)
{
	std::vector<std::shared_ptr<CampaignProgressHelper>>::const_iterator const found = std::find_if(m_campaigns.begin(), m_campaigns.end(),
		[&campaign](std::shared_ptr<CampaignProgressHelper> const & listed) { return listed->getCategory().name == campaign; });
	if (found != m_campaigns.end())
	{
		m_selected = *found;
		m_selectedRank = rank;
	}
	else if (!m_campaigns.empty())
	{
		m_selected = m_campaigns.front();
		m_selectedRank = m_selected->getRank();
	}
	else
	{
		m_selected = std::make_shared<CampaignProgressHelper>();
		return;
	}
	showSelected();
}

void CampaignUiHelper::onRankCompleted(CrcString const & campaign, int32 /*rank*/)
{
	// The rank is asked afresh: the event's may precede the player's records.
	if (campaign == m_selected->getCategory().name && m_selected->getRank() != m_selectedRank)
		m_selectedRank = m_selected->getRank();
	// The rebuild lets a hideIfCompleted campaign drop out once completed. If the selected row is
	// dropped, m_selected still holds it.
	rebuild();
}
