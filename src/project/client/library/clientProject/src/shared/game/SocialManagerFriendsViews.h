#ifndef INCLUDED_SocialManagerFriendsViews_H
#define INCLUDED_SocialManagerFriendsViews_H

#include "shared/game/SocialManager.h"

// A window's read-only look at the social manager's lists: all friends, or the friends who
// play in a campaign rank, in a mission, or in the mission the player selected. A filtered view
// keeps copies, rebuilt whenever the manager reports a change; no view outlives the manager.
class SocialManager::FriendsView
{
public:
	explicit FriendsView(SocialManager & socialManager);
	virtual ~FriendsView();
	FriendsView(FriendsView const &) = delete;
	FriendsView & operator=(FriendsView const &) = delete;

	virtual FriendList const & getList() const = 0;
	virtual void refresh() = 0;

	FriendList const & getFriends() const { return getList(); }
	// Null for an index outside the list.
	FriendData const * getFriend(int index) const;
	FriendList const & getFriendRequests() const;
	FriendData const * getFriendRequest(int index) const;
	std::vector<std::string> const & getIgnoreList() const;
	bool hasOnlineFriend() const;
	bool hasFriend(UniqueId const & id) const;
	bool hasFriend(std::string const & name) const;

protected:
	SocialManager & getSocialManager() const { return m_socialManager; }
	// Copies the manager's friends whose game instance plays the mission.
	void filterByMission(FriendList & list, CrcString const & missionName) const;

private:
	SocialManager & m_socialManager;
};

// The manager's own friend list, always current.
class SocialManager::AllFriendsView : public SocialManager::FriendsView
{
public:
	explicit AllFriendsView(SocialManager & socialManager);

	FriendList const & getList() const override;
	void refresh() override;
};

class SocialManager::FriendsInCampaignView : public SocialManager::FriendsView
{
public:
	FriendsInCampaignView(SocialManager & socialManager, CrcString const & campaign, int rank);

	FriendList const & getList() const override;
	void refresh() override;

private:
	FriendList m_list;
	CrcString const m_campaign;
	int const m_rank;
};

// The mission name is the creator's and must outlive the view.
class SocialManager::FriendsInMissionView : public SocialManager::FriendsView
{
public:
	FriendsInMissionView(SocialManager & socialManager, CrcString const & mission);

	FriendList const & getList() const override;
	void refresh() override;

private:
	FriendList m_list;
	CrcString const & m_mission;
};

// Follows the session's player and the mission it selects.
class SocialManager::FriendsInSelectedMissionView : public SocialManager::FriendsView
{
public:
	explicit FriendsInSelectedMissionView(SocialManager & socialManager);
	~FriendsInSelectedMissionView() override;

	FriendList const & getList() const override;
	void refresh() override;

	CrcString const & getSelectedMission() const { return m_selectedMission; }

private:
	void holdPlayer(std::shared_ptr<Object> const & player);
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onMissionSelected(CrcString const & missionName);

	std::shared_ptr<Object> m_player;
	FriendList m_list;
	CrcString m_selectedMission;
};

#endif
