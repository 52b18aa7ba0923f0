/*
 * Keeps the client's friend list, pending friend requests and ignore list, sends the user's
 * requests to the zone server and applies the server's answers to those lists. A SocialManager
 * subscribes to the social events on the session context when built and answers two queries on the
 * player object, moving those answers when PlayerChangedEvent brings a different player. A
 * friend-list refresh arrives as begin, segments and end: begin sets the old lists aside and
 * indexes their online state by id, each segment builds records that carry that state over, and
 * end sorts the lists, drops the old ones and sends notices. Notices go to the session's player
 * object, and a private-data event goes to a static local context that install creates and remove
 * releases.
 */
#include "shared/game/SocialManager.h"

#include "shared/core/CallChain.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneConnection.h"
#include "shared/object/Object.h"
#include "shared/player/CharacterCreationTable.h"

#include <algorithm>
#include <cstring>

// Each use defines the get() of an event type declared elsewhere as a function-local static, built
// on first use and named by the struct's own name through stringizing.
#define SOCIAL_EVENT(Name, ...) \
	EventType<__VA_ARGS__> const & Name::get() \
	{ \
		static EventType<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

SOCIAL_EVENT(SocialManagerAddToIgnoreListResponseEvent, std::string const &)
SOCIAL_EVENT(SocialManagerFriendAcceptAllEvent)
SOCIAL_EVENT(SocialManagerFriendAddEvent, std::string const &)
SOCIAL_EVENT(SocialManagerFriendIgnoreEvent, std::string const &)
SOCIAL_EVENT(SocialManagerFriendInviteEvent, std::string const &)
SOCIAL_EVENT(SocialManagerFriendListAddResponseEvent, FriendInfo const &)
SOCIAL_EVENT(SocialManagerFriendListBeginResponseEvent)
SOCIAL_EVENT(SocialManagerFriendListEndResponseEvent)
SOCIAL_EVENT(SocialManagerFriendListSegmentResponseEvent, std::vector<FriendInfo> const &)
SOCIAL_EVENT(SocialManagerFriendRejectAllEvent)
SOCIAL_EVENT(SocialManagerFriendRemoveEvent, UniqueId const &)
SOCIAL_EVENT(SocialManagerFriendRemoveRequestEvent, UniqueId const &)
SOCIAL_EVENT(SocialManagerFriendStatusResponseEvent, uint32, bool, GameInstanceInfo const &)
SOCIAL_EVENT(SocialManagerFriendUnignoreEvent, std::string const &)
SOCIAL_EVENT(SocialManagerIgnoreListResponseEvent, std::vector<std::string> const &)
SOCIAL_EVENT(SocialManagerRemoveFriendResponseEvent, UniqueId const &)
SOCIAL_EVENT(FriendRecievedInitialDataEvent, SocialManager::FriendList const &, SocialManager::FriendList const &, std::vector<std::string> const &)
SOCIAL_EVENT(FriendRequestsAddedEvent, uint32)
SOCIAL_EVENT(FriendRequestsRemovedEvent, uint32)
SOCIAL_EVENT(FriendOnlineEvent, SocialManager::FriendData const &, std::string const &)
SOCIAL_EVENT(FriendOfflineEvent, SocialManager::FriendData const &, std::string const &)
SOCIAL_EVENT(FriendRemovedEvent, UniqueId const &)
SOCIAL_EVENT(PrivateFriendDataChangedEvent)

#undef SOCIAL_EVENT

QueryType<SocialManager::FriendList const *> const & GetFriendStatusDataQuery::get()
{
	// Built the same way as the event types: one static instance, created on the first call.
	static QueryType<SocialManager::FriendList const *> const s_type("GetFriendStatusDataQuery");
	return s_type;
}

SocialManager::FriendList const & GetFriendStatusDataQuery::query(EventContextOwner & player, SocialManager::FriendList const & defaultAnswer)
{
	// Asking with a null default means that, when no subscriber answers, the caller's list comes
	// back by reference. An answer points at the answering manager's own m_friends, so the
	// reference lives only as long as that manager.
	SocialManager::FriendList const * const answer = get().ask(player, nullptr);
	return answer ? *answer : defaultAnswer;
}

QueryType<uint32> const & GetNumberOfPendingFriendsQuery::get()
{
	static QueryType<uint32> const s_type("GetNumberOfPendingFriendsQuery");
	return s_type;
}

uint32 GetNumberOfPendingFriendsQuery::query(EventContextOwner & player, uint32 const defaultAnswer)
{
	// The caller's default comes back when nothing on the player answers.
	return get().ask(player, defaultAnswer);
}

// ======================================================================

namespace SocialManagerNamespace
{
	// Target of PrivateFriendDataChangedEvent. It is null before install and after remove, and
	// firePrivateDataChanged then fires nothing.
	std::shared_ptr<LocalEventContext> ms_socialContext;

	// Online records first, then by name in byte order.
	struct ListedBefore
	{
		// For example, an online "zed" sorts before an offline "amy", and between two online
		// records "Amy" comes before "amy", because strcmp compares bytes and 'A' is 65 while 'a'
		// is 97.
		bool operator()(SocialManager::FriendData const & lhs, SocialManager::FriendData const & rhs) const
		{
			if (lhs.online != rhs.online)
				return lhs.online;
			return strcmp(lhs.name.getString(), rhs.name.getString()) < 0;
		}
	};

	void sortList(SocialManager::FriendList & list)
	{
		// std::sort is not stable, so records with the same online flag and the same name may come
		// out in either order.
		std::sort(list.begin(), list.end(), ListedBefore());
	}

	// Removes every record the predicate picks, keeping the order of the rest; answers how many.
	template <typename Predicate>
	uint32 removeRecords(SocialManager::FriendList & list, Predicate const & picks)
	{
		// Uses the erase-remove idiom; the count is the size lost by the erase.
		size_t const before = list.size();
		list.erase(std::remove_if(list.begin(), list.end(), picks), list.end());
		return static_cast<uint32>(before - list.size());
	}

	auto hasId(UniqueId const & id)
	{
		// The lambda holds a reference to id, so it has to be used while id lives; every caller
		// here uses it within the same expression.
		return [&id](SocialManager::FriendData const & record) { return record.id == id; };
	}

	auto hasName(std::string const & name)
	{
		// Compares whole names, case-sensitively.
		return [&name](SocialManager::FriendData const & record) { return name == record.name.getString(); };
	}

	bool holdsName(SocialManager::FriendList const & list, std::string const & name)
	{
		return std::any_of(list.begin(), list.end(), hasName(name));
	}

	// Returns the first record in list order whose name CRC matches, or null. The pointer refers
	// to a slot in the list, so after a sort or a resize it may name another record or none.
	SocialManager::FriendData * findByNameCrc(SocialManager::FriendList & list, uint32 const nameCrc)
	{
		for (SocialManager::FriendData & record : list)
			if (record.name.getCrc() == nameCrc)
				return &record;
		return nullptr;
	}

	// Every record of the old name gets the new one, in place.
	void rename(SocialManager::FriendList & list, std::string const & oldName, CrcString const & newName)
	{
		// Exact, case-sensitive match; every record with that name is renamed, not just the first.
		for (SocialManager::FriendData & record : list)
			if (oldName == record.name.getString())
				record.name = newName;
	}
}

using namespace SocialManagerNamespace;

// ======================================================================

SocialManager::IdKey::IdKey(UniqueId const & id)
{
	// Splits the id's bytes into two integers: high from the first bytes and low from the bytes
	// that follow. memcpy is used so that no alignment of the byte buffer is assumed.
	memcpy(&high, id.getBytes(), sizeof(high));
	memcpy(&low, id.getBytes() + sizeof(high), sizeof(low));
}

// These defaults are the "fresh" state that onFriendListBeginResponse compares against: offline,
// not acknowledged and a default last-offline time. classId stays 0 when the class index is not in
// the table.
SocialManager::FriendData::FriendData() :
	id(),
	name(),
	classId(0),
	level(0),
	online(false),
	onlineAcknowledged(false),
	lastOfflineTime(),
	gameInstance()
{
}

// install has to run before firePrivateDataChanged can deliver anything; remove is registered to
// run at exit.
void SocialManager::install()
{
	ExitChain::add(&SocialManager::remove, "SocialManager");
	ms_socialContext = std::make_shared<LocalEventContext>();
}

void SocialManager::remove()
{
	ms_socialContext.reset();
}

std::shared_ptr<LocalEventContext> const & SocialManager::getLocalEventContext()
{
	return ms_socialContext;
}

// The player is set first, so both queries are answered from construction on. subscribe does
// nothing if the session has no context yet, and in that case the manager hears no session events.
SocialManager::SocialManager(DynamicData & session) :
	m_session(session),
	m_player(),
	m_friends(),
	m_friendRequests(),
	m_previousFriends(),
	m_previousFriendRequests(),
	m_ignoreList()
{
	setPlayer(session.getPlayer());
	subscribe(true);
}

SocialManager::~SocialManager()
{
	// Undoes both steps of the constructor: the query answers on the player, then the session
	// subscriptions.
	clearPlayer();
	subscribe(false);
}

void SocialManager::setPlayer(std::shared_ptr<Object> const & player)
{
	// A null player is ignored and any earlier one stays in place; onPlayerChanged clears the old
	// player first.
	if (!player)
		return;
	m_player = player;
	// Both answers are registered on the player object, so askers on that object get this
	// manager's lists.
	GetFriendStatusDataQuery::get().subscribe(*m_player, this, &SocialManager::answerFriendStatusData);
	GetNumberOfPendingFriendsQuery::get().subscribe(*m_player, this, &SocialManager::answerNumberOfPendingFriends);
}

void SocialManager::clearPlayer()
{
	if (!m_player)
		return;
	GetFriendStatusDataQuery::get().unsubscribe(*m_player, this, &SocialManager::answerFriendStatusData);
	GetNumberOfPendingFriendsQuery::get().unsubscribe(*m_player, this, &SocialManager::answerNumberOfPendingFriends);
	m_player.reset();
}

// ----------------------------------------------------------------------

void SocialManager::subscribe(bool const on)
{
	// Both branches have to list the same handlers, so a handler added to one branch must also be
	// added to the other. With no session context, nothing is done in either direction.
	std::shared_ptr<LocalEventContext> const & sessionContext = m_session.getSessionContext();
	if (!sessionContext)
		return;
	LocalEventContext & session = *sessionContext;
	typedef SocialManager Self;
	if (on)
	{
		CharacterNameChangedEvent::get().subscribe(session, this, &Self::onCharacterNameChanged);
		PlayerChangedEvent::get().subscribe(session, this, &Self::onPlayerChanged);
		SocialManagerAddToIgnoreListResponseEvent::get().subscribe(session, this, &Self::onAddToIgnoreListResponse);
		SocialManagerFriendAcceptAllEvent::get().subscribe(session, this, &Self::onFriendAcceptAll);
		SocialManagerFriendAddEvent::get().subscribe(session, this, &Self::onFriendAdd);
		SocialManagerFriendIgnoreEvent::get().subscribe(session, this, &Self::onFriendIgnore);
		SocialManagerFriendInviteEvent::get().subscribe(session, this, &Self::onFriendInvite);
		SocialManagerFriendListAddResponseEvent::get().subscribe(session, this, &Self::onFriendListAddResponse);
		SocialManagerFriendListBeginResponseEvent::get().subscribe(session, this, &Self::onFriendListBeginResponse);
		SocialManagerFriendListEndResponseEvent::get().subscribe(session, this, &Self::onFriendListEndResponse);
		SocialManagerFriendListSegmentResponseEvent::get().subscribe(session, this, &Self::onFriendListSegmentResponse);
		SocialManagerFriendRejectAllEvent::get().subscribe(session, this, &Self::onFriendRejectAll);
		SocialManagerFriendRemoveEvent::get().subscribe(session, this, &Self::onFriendRemove);
		SocialManagerFriendRemoveRequestEvent::get().subscribe(session, this, &Self::onFriendRemoveRequest);
		SocialManagerFriendStatusResponseEvent::get().subscribe(session, this, &Self::onFriendStatusResponse);
		SocialManagerFriendUnignoreEvent::get().subscribe(session, this, &Self::onFriendUnignore);
		SocialManagerIgnoreListResponseEvent::get().subscribe(session, this, &Self::onIgnoreListResponse);
		SocialManagerRemoveFriendResponseEvent::get().subscribe(session, this, &Self::onRemoveFriendResponse);
	}
	else
	{
		CharacterNameChangedEvent::get().unsubscribe(session, this, &Self::onCharacterNameChanged);
		PlayerChangedEvent::get().unsubscribe(session, this, &Self::onPlayerChanged);
		SocialManagerAddToIgnoreListResponseEvent::get().unsubscribe(session, this, &Self::onAddToIgnoreListResponse);
		SocialManagerFriendAcceptAllEvent::get().unsubscribe(session, this, &Self::onFriendAcceptAll);
		SocialManagerFriendAddEvent::get().unsubscribe(session, this, &Self::onFriendAdd);
		SocialManagerFriendIgnoreEvent::get().unsubscribe(session, this, &Self::onFriendIgnore);
		SocialManagerFriendInviteEvent::get().unsubscribe(session, this, &Self::onFriendInvite);
		SocialManagerFriendListAddResponseEvent::get().unsubscribe(session, this, &Self::onFriendListAddResponse);
		SocialManagerFriendListBeginResponseEvent::get().unsubscribe(session, this, &Self::onFriendListBeginResponse);
		SocialManagerFriendListEndResponseEvent::get().unsubscribe(session, this, &Self::onFriendListEndResponse);
		SocialManagerFriendListSegmentResponseEvent::get().unsubscribe(session, this, &Self::onFriendListSegmentResponse);
		SocialManagerFriendRejectAllEvent::get().unsubscribe(session, this, &Self::onFriendRejectAll);
		SocialManagerFriendRemoveEvent::get().unsubscribe(session, this, &Self::onFriendRemove);
		SocialManagerFriendRemoveRequestEvent::get().unsubscribe(session, this, &Self::onFriendRemoveRequest);
		SocialManagerFriendStatusResponseEvent::get().unsubscribe(session, this, &Self::onFriendStatusResponse);
		SocialManagerFriendUnignoreEvent::get().unsubscribe(session, this, &Self::onFriendUnignore);
		SocialManagerIgnoreListResponseEvent::get().unsubscribe(session, this, &Self::onIgnoreListResponse);
		SocialManagerRemoveFriendResponseEvent::get().unsubscribe(session, this, &Self::onRemoveFriendResponse);
	}
}

void SocialManager::send(MessageBase const & message)
{
	// With no zone connection the message is dropped, while the callers still change their local
	// lists.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session.getZoneConnection())
		connection->send(message);
}

// Notices use the session's current player rather than m_player; when that player is null, no
// notice is fired.
Object * SocialManager::getNoticePlayer() const
{
	return m_session.getPlayer().get();
}

void SocialManager::fireRequestsRemoved(uint32 const count)
{
	if (Object * const player = getNoticePlayer())
		FriendRequestsRemovedEvent::get().fire(*player, count);
}

void SocialManager::firePrivateDataChanged()
{
	if (ms_socialContext)
		PrivateFriendDataChangedEvent::get().fire(*ms_socialContext);
}

SocialManager::FriendData SocialManager::makeFriend(FriendInfo const & entry) const
{
	// The record starts in the fresh state (offline, not acknowledged), so callers either copy
	// earlier state into it or leave it offline.
	FriendData record;
	record.id = entry.id;
	record.name = CrcString(entry.name);
	// The index comes from the server: one the table does not hold names no class.
	int const classIndex = entry.classIndex;
	if (classIndex < CharacterCreationTable::getNumberOfEntries())
		record.classId = CharacterCreationTable::getEntry(classIndex).objectTemplate.getCrc();
	else
		WARNING(true, ("SocialManager: class index %d of friend %s is not in the character-creation table (%d entries)", classIndex, record.name.getString(), CharacterCreationTable::getNumberOfEntries()));
	record.level = entry.level;
	return record;
}

// ----------------------------------------------------------------------
// Requests from the user interface.

void SocialManager::onFriendAdd(std::string const & name)
{
	// Drops every request record with that name but reports a single removal, and only if at least
	// one record was dropped.
	send(AddFriendMessage(name));
	if (removeRecords(m_friendRequests, hasName(name)) > 0)
		fireRequestsRemoved(1);
}

void SocialManager::onFriendAcceptAll()
{
	// For example, with 3 requests this sends three AddFriendMessages and fires one
	// FriendRequestsRemovedEvent carrying 3. The count has to be taken before the clear.
	for (FriendData const & request : m_friendRequests)
		send(AddFriendMessage(request.name.getString()));
	fireRequestsRemoved(static_cast<uint32>(m_friendRequests.size()));
	m_friendRequests.clear();
}

void SocialManager::onFriendRejectAll()
{
	for (FriendData const & request : m_friendRequests)
		send(RemoveFriendMessage(request.id));
	fireRequestsRemoved(static_cast<uint32>(m_friendRequests.size()));
	m_friendRequests.clear();
}

void SocialManager::onFriendInvite(std::string const & name)
{
	// Nothing is sent for an ignored name, a current friend or a current requester; all three
	// checks use exact string matches.
	if (std::find(m_ignoreList.begin(), m_ignoreList.end(), name) != m_ignoreList.end() || holdsName(m_friends, name) || holdsName(m_friendRequests, name))
		return;
	send(AddFriendMessage(name));
}

void SocialManager::onFriendRemove(UniqueId const & id)
{
	// The friend is dropped locally at once, without waiting for the server, and a notice is
	// fired; onRemoveFriendResponse then finds nothing left to remove.
	send(RemoveFriendMessage(id));
	removeRecords(m_friends, hasId(id));
	if (Object * const player = getNoticePlayer())
		FriendRemovedEvent::get().fire(*player, id);
}

void SocialManager::onFriendRemoveRequest(UniqueId const & id)
{
	// Reports one removal even when no request with that id was held.
	send(RemoveFriendMessage(id));
	removeRecords(m_friendRequests, hasId(id));
	fireRequestsRemoved(1);
}

void SocialManager::onFriendIgnore(std::string const & name)
{
	// The ignore list grows only when onAddToIgnoreListResponse confirms the name.
	if (!name.empty())
		send(AddToIgnoreListMessage(name));
}

void SocialManager::onFriendUnignore(std::string const & name)
{
	if (name.empty())
		return;
	// Unlike adding, removing from the ignore list takes effect locally at once.
	send(RemoveFromIgnoreListMessage(name));
	std::vector<std::string>::iterator const found = std::find(m_ignoreList.begin(), m_ignoreList.end(), name);
	if (found != m_ignoreList.end())
		m_ignoreList.erase(found);
}

// ----------------------------------------------------------------------
// Answers from the server.

void SocialManager::onFriendListBeginResponse()
{
	// Moved-from vectors are valid but in an unspecified state, so they are cleared. The previous
	// lists must stay untouched until the end answer, because m_previousById points into them.
	m_previousFriends = std::move(m_friends);
	m_previousFriendRequests = std::move(m_friendRequests);
	m_friends.clear();
	m_friendRequests.clear();

	// The refresh's segments look every id up among the previous records: friends first, then
	// requests, each in list order, so the first of equal ids is the one a search would find.
	// Only records whose carried state differs from a fresh record's are indexed (carrying a
	// fresh state changes nothing, and most friends are offline), unless an earlier record of
	// the same id has the fresh state: that one is found first, so it takes the entry's place.
	FriendData const fresh;
	auto const carriesState = [&fresh](FriendData const & record)
	{
		return record.online != fresh.online || record.onlineAcknowledged != fresh.onlineAcknowledged || record.lastOfflineTime != fresh.lastOfflineTime;
	};
	auto const orderOf = [this](FriendData const * const record)
	{
		size_t const friends = m_previousFriends.size();
		// Friends take positions 0 to n-1 and requests follow; with 4 previous friends, the
		// request at index 1 has order 5. A pointer comparison decides which list holds the
		// record.
		return record >= m_previousFriends.data() && record < m_previousFriends.data() + friends ? static_cast<size_t>(record - m_previousFriends.data()) : friends + static_cast<size_t>(record - m_previousFriendRequests.data());
	};
	m_previousById.clear();
	for (FriendList const * const list : {&m_previousFriends, &m_previousFriendRequests})
		for (FriendData const & record : *list)
			if (carriesState(record))
				m_previousById.emplace_back(IdKey(record.id), &record);
	// When no record carries state, the index stays empty and every segment entry arrives in the
	// fresh state.
	if (m_previousById.empty())
		return;
	// The stable sort keeps list order among equal keys, so lower_bound lands on the earliest
	// indexed record of an id.
	std::stable_sort(m_previousById.begin(), m_previousById.end(), [](auto const & lhs, auto const & rhs) { return lhs.first < rhs.first; });
	for (FriendList const * const list : {&m_previousFriends, &m_previousFriendRequests})
		for (FriendData const & record : *list)
		{
			if (carriesState(record))
				continue;
			IdKey const key(record.id);
			auto const found = std::lower_bound(m_previousById.begin(), m_previousById.end(), key, [](auto const & indexed, IdKey const & wanted) { return indexed.first < wanted; });
			// For example, if id X is an offline friend in the fresh state at order 0 and an
			// online request at order 6, only the request is indexed. This loop then points the
			// entry at the friend, so X comes back in the fresh state, as a search through the
			// lists in order would find.
			if (found != m_previousById.end() && found->first == key && orderOf(&record) < orderOf(found->second))
				found->second = &record;
		}
}

void SocialManager::onFriendListSegmentResponse(std::vector<FriendInfo> const & entries)
{
	for (FriendInfo const & entry : entries)
	{
		// Online state, acknowledgement and last-offline time are carried over from the indexed
		// record, but gameInstance is not and stays default. Outside a begin–end pair the index is
		// empty, so entries arrive in the fresh state. Records stay unsorted until the end answer.
		FriendData record = makeFriend(entry);
		IdKey const key(record.id);
		auto const found = std::lower_bound(m_previousById.begin(), m_previousById.end(), key, [](auto const & indexed, IdKey const & wanted) { return indexed.first < wanted; });
		if (found != m_previousById.end() && found->first == key)
		{
			FriendData const * const known = found->second;
			record.online = known->online;
			record.onlineAcknowledged = known->onlineAcknowledged;
			record.lastOfflineTime = known->lastOfflineTime;
		}
		(entry.pending ? m_friendRequests : m_friends).push_back(std::move(record));
	}
}

void SocialManager::onFriendListEndResponse()
{
	// The index is cleared together with the previous lists because it holds pointers into them.
	sortList(m_friends);
	sortList(m_friendRequests);
	m_previousById.clear();
	m_previousFriends.clear();
	m_previousFriendRequests.clear();
	if (Object * const player = getNoticePlayer())
		FriendRecievedInitialDataEvent::get().fire(*player, m_friends, m_friendRequests, m_ignoreList);
	firePrivateDataChanged();
}

void SocialManager::onFriendListAddResponse(FriendInfo const & entry)
{
	// A pending entry adds a request and reports one. An accepted entry drops any request with the
	// same id without firing FriendRequestsRemovedEvent. Either record arrives offline.
	FriendData record = makeFriend(entry);
	if (entry.pending)
	{
		m_friendRequests.push_back(std::move(record));
		sortList(m_friendRequests);
		if (Object * const player = getNoticePlayer())
			FriendRequestsAddedEvent::get().fire(*player, 1);
	}
	else
	{
		removeRecords(m_friendRequests, hasId(entry.id));
		m_friends.push_back(std::move(record));
		sortList(m_friends);
	}
	firePrivateDataChanged();
}

void SocialManager::onFriendStatusResponse(uint32 const nameCrc, bool const online, GameInstanceInfo const & gameInstance)
{
	// Friends are searched before requests, so requests are looked at only when no friend's name
	// CRC matches. An unmatched CRC still fires the private-data event.
	if (FriendData * const record = findByNameCrc(m_friends, nameCrc))
	{
		record->gameInstance = gameInstance;
		if (record->online != online)
		{
			Timestamp const now = Timestamp::now();
			record->online = online;
			// The events carry a copy, so a handler that changes the list cannot pull the record away.
			std::string const name = record->name.getString();
			if (online)
			{
				// For example, with a return limit of 300 seconds, a friend who went offline at
				// second 1000 and comes back at 1400 has been away 400 seconds, so the
				// acknowledgement is cleared before the event fires.
				int64 const offlineSeconds = static_cast<int64>(now.getSecondsSinceEpoch()) - static_cast<int64>(record->lastOfflineTime.getSecondsSinceEpoch());
				if (offlineSeconds > ClientGameConfig::getFriendReturnSeconds())
					record->onlineAcknowledged = false;
				FriendData const notice = *record;
				if (Object * const player = getNoticePlayer())
					FriendOnlineEvent::get().fire(*player, notice, name);
				// Set only after the event, so handlers can tell from the copy whether this return
				// is still unacknowledged.
				record->onlineAcknowledged = true;
			}
			else
			{
				FriendData const notice = *record;
				if (Object * const player = getNoticePlayer())
					FriendOfflineEvent::get().fire(*player, notice, name);
				// Stamped after the event, so handlers see the previous offline time.
				record->lastOfflineTime = now;
			}
			// The online flag is the first sort key, so the change moves the record.
			sortList(m_friends);
		}
	}
	else if (FriendData * const request = findByNameCrc(m_friendRequests, nameCrc))
	{
		request->gameInstance = gameInstance;
		if (request->online != online)
		{
			// Requests keep no offline time or acknowledgement; only the flag and the order
			// change.
			request->online = online;
			sortList(m_friendRequests);
		}
	}
	firePrivateDataChanged();
}

void SocialManager::onRemoveFriendResponse(UniqueId const & id)
{
	// The friend side is removed without a notice; onFriendRemove has already fired one for
	// requests made from this client.
	removeRecords(m_friends, hasId(id));
	uint32 const removed = removeRecords(m_friendRequests, hasId(id));
	if (removed > 0)
		fireRequestsRemoved(removed);
	firePrivateDataChanged();
}

void SocialManager::onIgnoreListResponse(std::vector<std::string> const & names)
{
	// Taken whole and in the server's order, without sorting and without a private-data event.
	m_ignoreList = names;
}

void SocialManager::onAddToIgnoreListResponse(std::string const & name)
{
	if (std::find(m_ignoreList.begin(), m_ignoreList.end(), name) != m_ignoreList.end())
		return;
	m_ignoreList.push_back(name);
	// Sorted after each addition, so a list received from onIgnoreListResponse becomes sorted at
	// the first addition.
	std::sort(m_ignoreList.begin(), m_ignoreList.end());
	// Ignoring a name drops both the friends and the requests with that name.
	removeRecords(m_friends, hasName(name));
	uint32 const removed = removeRecords(m_friendRequests, hasName(name));
	if (removed > 0)
		fireRequestsRemoved(removed);
	firePrivateDataChanged();
}

void SocialManager::onCharacterNameChanged(std::string const & oldName, std::string const & newName)
{
	// The lists are not sorted again, so a renamed record may sit out of name order until the next
	// sort.
	CrcString const renamed(newName);
	rename(m_friends, oldName, renamed);
	rename(m_friendRequests, oldName, renamed);
	for (std::string & ignored : m_ignoreList)
		if (ignored == oldName)
			ignored = newName;
	firePrivateDataChanged();
}

void SocialManager::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// For a different player, the query answers move from the old player to the new one; a null
	// player leaves nothing answering.
	if (player == m_player)
		return;
	clearPlayer();
	setPlayer(player);
}

SocialManager::FriendList const * SocialManager::answerFriendStatusData()
{
	// A pointer to the live list, not a copy, so it reflects later changes.
	return &m_friends;
}

uint32 SocialManager::answerNumberOfPendingFriends()
{
	return static_cast<uint32>(m_friendRequests.size());
}
