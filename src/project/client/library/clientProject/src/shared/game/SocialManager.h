#ifndef INCLUDED_SocialManager_H
#define INCLUDED_SocialManager_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/core/GameInstanceInfo.h"
#include "shared/event/Event.h"
#include "shared/message/MessageRecords.h"
#include "shared/random/UniqueId.h"
#include "shared/time/Timestamp.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DynamicData;
class LocalEventContext;
class MessageBase;
class Object;

// The player's friends, pending friend requests and ignore list for the session. The zone
// handlers hand the server's lists and changes over as events on the session context, the
// friend helper asks for changes the same way, and the manager sends them to the zone server.
// It tells the notification controllers about changes on the current player and the friends
// views on its own event context.
class SocialManager
{
public:
	// One friend or pending request.
	struct FriendData
	{
		FriendData();

		UniqueId id;
		CrcString name;
		// The CRC of the playable class's name; 0 for a class index the table does not hold.
		uint32 classId;
		uint32 level;
		bool online;
		// False only while the friend's coming online is news.
		bool onlineAcknowledged;
		// 0 until the friend is seen going offline.
		Timestamp lastOfflineTime;
		GameInstanceInfo gameInstance;
	};

	typedef std::vector<FriendData> FriendList;

	class FriendsView;
	class AllFriendsView;
	class FriendsInCampaignView;
	class FriendsInMissionView;
	class FriendsInSelectedMissionView;

	// The manager's own event context, from the game's set-up to the exit chain.
	static void install();
	static void remove();
	static std::shared_ptr<LocalEventContext> const & getLocalEventContext();

	explicit SocialManager(DynamicData & session);
	virtual ~SocialManager();
	SocialManager(SocialManager const &) = delete;
	SocialManager & operator=(SocialManager const &) = delete;

	// Move the two queries between players; an empty player changes nothing.
	void setPlayer(std::shared_ptr<Object> const & player);
	void clearPlayer();

	DynamicData & getSession() const { return m_session; }
	FriendList const & getFriends() const { return m_friends; }
	FriendList const & getFriendRequests() const { return m_friendRequests; }
	std::vector<std::string> const & getIgnoreList() const { return m_ignoreList; }

private:
	void subscribe(bool on);
	void send(MessageBase const & message);
	// The session's current player, on whose context the notices go; null when there is none.
	Object * getNoticePlayer() const;
	void fireRequestsRemoved(uint32 count);
	void firePrivateDataChanged();
	FriendData makeFriend(FriendInfo const & entry) const;

	void onCharacterNameChanged(std::string const & oldName, std::string const & newName);
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onAddToIgnoreListResponse(std::string const & name);
	void onFriendAcceptAll();
	void onFriendAdd(std::string const & name);
	void onFriendIgnore(std::string const & name);
	void onFriendInvite(std::string const & name);
	void onFriendListAddResponse(FriendInfo const & entry);
	void onFriendListBeginResponse();
	void onFriendListEndResponse();
	void onFriendListSegmentResponse(std::vector<FriendInfo> const & entries);
	void onFriendRejectAll();
	void onFriendRemove(UniqueId const & id);
	void onFriendRemoveRequest(UniqueId const & id);
	void onFriendStatusResponse(uint32 nameCrc, bool online, GameInstanceInfo const & gameInstance);
	void onFriendUnignore(std::string const & name);
	void onIgnoreListResponse(std::vector<std::string> const & names);
	void onRemoveFriendResponse(UniqueId const & id);
	FriendList const * answerFriendStatusData();
	uint32 answerNumberOfPendingFriends();

	DynamicData & m_session;
	std::shared_ptr<Object> m_player;
	FriendList m_friends;
	FriendList m_friendRequests;
	FriendList m_previousFriends;
	FriendList m_previousFriendRequests;
	// An id as two numbers, which order and compare faster than its bytes.
	struct IdKey
	{
		explicit IdKey(UniqueId const & id);
		auto operator<=>(IdKey const & rhs) const = default;

		uint64 high = 0;
		uint64 low = 0;
	};

	// The previous records by id while a refresh runs.
	std::vector<std::pair<IdKey, FriendData const *>> m_previousById;
	std::vector<std::string> m_ignoreList;
};

// ======================================================================
// Events the manager hears on the session context: the friend helper's requests and the
// zone server's answers.

#define SOCIAL_EVENT_DECLARATION(Name, ...) \
	struct Name \
	{ \
		static EventType<__VA_ARGS__> const & get(); \
	};

SOCIAL_EVENT_DECLARATION(SocialManagerAddToIgnoreListResponseEvent, std::string const &)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendAcceptAllEvent)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendAddEvent, std::string const &)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendIgnoreEvent, std::string const &)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendInviteEvent, std::string const &)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendListAddResponseEvent, FriendInfo const &)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendListBeginResponseEvent)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendListEndResponseEvent)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendListSegmentResponseEvent, std::vector<FriendInfo> const &)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendRejectAllEvent)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendRemoveEvent, UniqueId const &)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendRemoveRequestEvent, UniqueId const &)
// Name CRC, online, where the friend plays.
SOCIAL_EVENT_DECLARATION(SocialManagerFriendStatusResponseEvent, uint32, bool, GameInstanceInfo const &)
SOCIAL_EVENT_DECLARATION(SocialManagerFriendUnignoreEvent, std::string const &)
SOCIAL_EVENT_DECLARATION(SocialManagerIgnoreListResponseEvent, std::vector<std::string> const &)
SOCIAL_EVENT_DECLARATION(SocialManagerRemoveFriendResponseEvent, UniqueId const &)

// Events the manager fires on the current player, and on its own context (the last).
// Friends, requests, ignore list.
SOCIAL_EVENT_DECLARATION(FriendRecievedInitialDataEvent, SocialManager::FriendList const &, SocialManager::FriendList const &, std::vector<std::string> const &)
SOCIAL_EVENT_DECLARATION(FriendRequestsAddedEvent, uint32)
SOCIAL_EVENT_DECLARATION(FriendRequestsRemovedEvent, uint32)
// The friend and its name.
SOCIAL_EVENT_DECLARATION(FriendOnlineEvent, SocialManager::FriendData const &, std::string const &)
SOCIAL_EVENT_DECLARATION(FriendOfflineEvent, SocialManager::FriendData const &, std::string const &)
SOCIAL_EVENT_DECLARATION(FriendRemovedEvent, UniqueId const &)
SOCIAL_EVENT_DECLARATION(PrivateFriendDataChangedEvent)

#undef SOCIAL_EVENT_DECLARATION

// Asked on the player.
struct GetFriendStatusDataQuery
{
	static QueryType<SocialManager::FriendList const *> const & get();
	static SocialManager::FriendList const & query(EventContextOwner & player, SocialManager::FriendList const & defaultAnswer);
};

struct GetNumberOfPendingFriendsQuery
{
	static QueryType<uint32> const & get();
	static uint32 query(EventContextOwner & player, uint32 defaultAnswer);
};

#endif
