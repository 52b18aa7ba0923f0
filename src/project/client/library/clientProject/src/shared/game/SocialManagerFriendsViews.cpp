/*
 * Implements the friends views over the social manager's lists. Each view subscribes in the base
 * constructor to the manager's private-data-changed event on the manager's own event context, and
 * that event runs the view's refresh. The all-friends view reads the manager's live list, so its
 * refresh does nothing. The campaign and mission views instead rebuild a copied list from the
 * manager's friends. The selected-mission view also follows the session's player-changed event and
 * the held player's mission-selected event, and it refilters on each selection.
 */
#include "shared/game/SocialManagerFriendsViews.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/event/EventContext.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace SocialManagerFriendsViewsNamespace
{
	SocialManager::FriendData const * recordAt(SocialManager::FriendList const & list, int const index)
	{
		// The index is tested for being non-negative before the cast to size_t, so a negative
		// index cannot wrap into a large one; on a 3-record list, index 2 gives the last record
		// and index 3 or -1 gives null.
		return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
	}
}

using namespace SocialManagerFriendsViewsNamespace;

// ======================================================================

SocialManager::FriendsView::FriendsView(SocialManager & socialManager) :
	m_socialManager(socialManager)
{
	// With no context (before install or after remove), the view is never refreshed by manager
	// changes, only by direct calls.
	if (std::shared_ptr<LocalEventContext> const & context = SocialManager::getLocalEventContext())
		PrivateFriendDataChangedEvent::get().subscribe(*context, this, &FriendsView::refresh);
}

SocialManager::FriendsView::~FriendsView()
{
	// This must find the same context the constructor used, so that the handler stops before the
	// view is destroyed.
	if (std::shared_ptr<LocalEventContext> const & context = SocialManager::getLocalEventContext())
		PrivateFriendDataChangedEvent::get().unsubscribe(*context, this, &FriendsView::refresh);
}

// Friend lookups use this view's own list, filtered or not, while request lookups always go to the
// manager's full request list; no view filters requests.
SocialManager::FriendData const * SocialManager::FriendsView::getFriend(int const index) const { return recordAt(getList(), index); }
SocialManager::FriendList const & SocialManager::FriendsView::getFriendRequests() const { return m_socialManager.getFriendRequests(); }
SocialManager::FriendData const * SocialManager::FriendsView::getFriendRequest(int const index) const { return recordAt(getFriendRequests(), index); }
std::vector<std::string> const & SocialManager::FriendsView::getIgnoreList() const { return m_socialManager.getIgnoreList(); }

// This searches only the view's list, so a friend outside the filter counts as absent here and in
// both hasFriend overloads.
bool SocialManager::FriendsView::hasOnlineFriend() const
{
	FriendList const & list = getList();
	return std::any_of(list.begin(), list.end(), [](FriendData const & record) { return record.online; });
}

bool SocialManager::FriendsView::hasFriend(UniqueId const & id) const
{
	FriendList const & list = getList();
	return std::any_of(list.begin(), list.end(), [&id](FriendData const & record) { return record.id == id; });
}

bool SocialManager::FriendsView::hasFriend(std::string const & name) const
{
	FriendList const & list = getList();
	// This is an exact std::string comparison against the stored name, so it is case-sensitive.
	return std::any_of(list.begin(), list.end(), [&name](FriendData const & record) { return name == record.name.getString(); });
}

void SocialManager::FriendsView::filterByMission(FriendList & list, CrcString const & missionName) const
{
	// The list is cleared first, so a mission CRC of 0 leaves it empty whatever the friends are
	// doing.
	list.clear();
	if (missionName.getCrc() == 0)
		return;
	// A friend matches only with a non-zero dungeon id and a mission id whose uint32 value equals
	// the mission's CRC; a matching mission id with dungeon id 0 is skipped.
	for (FriendData const & record : m_socialManager.getFriends())
		if (record.gameInstance.getDungeonId() != 0 && static_cast<uint32>(record.gameInstance.getMissionId()) == missionName.getCrc())
			list.push_back(record);
}

// ======================================================================

SocialManager::AllFriendsView::AllFriendsView(SocialManager & socialManager) :
	FriendsView(socialManager)
{
}

SocialManager::FriendList const & SocialManager::AllFriendsView::getList() const { return getSocialManager().getFriends(); }
void SocialManager::AllFriendsView::refresh() {}

// ======================================================================

SocialManager::FriendsInCampaignView::FriendsInCampaignView(SocialManager & socialManager, CrcString const & campaign, int const rank) :
	FriendsView(socialManager),
	m_list(),
	m_campaign(campaign),
	m_rank(rank)
{
	// The list is filled once here so that it is valid before the first change event.
	SocialManager::FriendsInCampaignView::refresh();
}

SocialManager::FriendList const & SocialManager::FriendsInCampaignView::getList() const { return m_list; }

void SocialManager::FriendsInCampaignView::refresh()
{
	m_list.clear();
	if (m_campaign.getCrc() == 0)
		return;
	for (FriendData const & record : getSocialManager().getFriends())
	{
		uint32 const missionId = static_cast<uint32>(record.gameInstance.getMissionId());
		// Friends with mission id 0 are not looked up in the table.
		if (missionId == 0)
			continue;
		DungeonCategoryMissionsTable::MissionRank const campaign = DungeonCategoryMissionsTable::getMissionRank(missionId);
		// A friend is kept only when both the campaign and the rank from the table equal the
		// view's.
		if (campaign.campaign == m_campaign && campaign.rank == m_rank)
			m_list.push_back(record);
	}
}

// ======================================================================

SocialManager::FriendsInMissionView::FriendsInMissionView(SocialManager & socialManager, CrcString const & mission) :
	FriendsView(socialManager),
	m_list(),
	m_mission(mission)
{
	// m_mission is a reference, so each refresh reads whatever the creator's mission name holds at
	// that moment.
	SocialManager::FriendsInMissionView::refresh();
}

SocialManager::FriendList const & SocialManager::FriendsInMissionView::getList() const { return m_list; }
void SocialManager::FriendsInMissionView::refresh() { filterByMission(m_list, m_mission); }

// ======================================================================

SocialManager::FriendsInSelectedMissionView::FriendsInSelectedMissionView(SocialManager & socialManager) :
	FriendsView(socialManager),
	m_player(),
	m_list(),
	m_selectedMission()
{
	DynamicData & session = socialManager.getSession();
	if (session.getSessionContext())
		PlayerChangedEvent::get().subscribe(*session.getSessionContext(), this, &FriendsInSelectedMissionView::onPlayerChanged);
	// No refresh runs here; the list is built only on a mission selection or a manager change.
	holdPlayer(session.getPlayer());
}

SocialManager::FriendsInSelectedMissionView::~FriendsInSelectedMissionView()
{
	DynamicData & session = getSocialManager().getSession();
	if (session.getSessionContext())
		PlayerChangedEvent::get().unsubscribe(*session.getSessionContext(), this, &FriendsInSelectedMissionView::onPlayerChanged);
	// This drops the mission-selected subscription on the held player and releases the shared
	// pointer.
	holdPlayer(nullptr);
}

SocialManager::FriendList const & SocialManager::FriendsInSelectedMissionView::getList() const { return m_list; }
void SocialManager::FriendsInSelectedMissionView::refresh() { filterByMission(m_list, m_selectedMission); }

void SocialManager::FriendsInSelectedMissionView::holdPlayer(std::shared_ptr<Object> const & player)
{
	// The old player is unsubscribed before it is replaced, so the view never listens on two
	// players; a null player leaves no subscription.
	if (m_player)
		MissionSelectedEvent::get().unsubscribe(*m_player, this, &FriendsInSelectedMissionView::onMissionSelected);
	m_player = player;
	if (m_player)
		MissionSelectedEvent::get().subscribe(*m_player, this, &FriendsInSelectedMissionView::onMissionSelected);
}

void SocialManager::FriendsInSelectedMissionView::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// The same player is skipped to avoid an unsubscribe and resubscribe.
	if (player != m_player)
		holdPlayer(player);
}

void SocialManager::FriendsInSelectedMissionView::onMissionSelected(CrcString const & missionName)
{
	// The selection is kept across player changes until the next selection arrives.
	m_selectedMission = missionName;
	refresh();
}
