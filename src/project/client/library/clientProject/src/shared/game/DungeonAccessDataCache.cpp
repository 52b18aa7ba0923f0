/*
 * Caches the zone server's access verdicts per dungeon for the current character and answers three
 * session queries from them. A query about an unknown or stale dungeon queues its id in m_pending;
 * sendPendingRequests sends the queue and DungeonAccessDataUpdateEvent writes the replies back.
 * Events that can change access mark every verdict stale, and a change of character empties both
 * the cache and the queue. The session handlers last for the object's life, while the player
 * handlers follow the player from onPlayerChanged.
 */
#include "shared/game/DungeonAccessDataCache.h"

#include "shared/core/CrcString.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/DungeonAccessMessages.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace DungeonAccessDataCacheNamespace
{
	// The empty text that answers point at when there is no notice; being static, the pointer
	// stays valid.
	std::string const cs_noText;

	// The notice entry of the verdict, or null when the table holds none with that id.
	NotifyTable::Entry const * findNotice(uint32 const reasonId)
	{
		// The table's entry counts as a match only when its name's CRC equals the id; any other
		// entry it returns counts as none.
		NotifyTable::Entry const & entry = NotifyTable::getEntry(reasonId);
		return entry.name.getCrc() == reasonId ? &entry : nullptr;
	}
}

using namespace DungeonAccessDataCacheNamespace;

QueryType<std::string const *, uint32> const & GetDungeonAccessNotificationLabelQuery::get()
{
	static QueryType<std::string const *, uint32> const s_type("GetDungeonAccessNotificationLabelQuery");
	return s_type;
}

std::string const & GetDungeonAccessNotificationLabelQuery::query(EventContextOwner & owner, uint32 const dungeonId, std::string const & defaultAnswer)
{
	// The ask's default is null, so no answerer or a null answer gives the caller's default.
	std::string const * const answer = get().ask(owner, nullptr, dungeonId);
	// The reference is to the answerer's string; for the label, that string is overwritten by the
	// next label answer.
	return answer ? *answer : defaultAnswer;
}

QueryType<std::string const *, uint32> const & GetDungeonAccessNotificationTextQuery::get()
{
	static QueryType<std::string const *, uint32> const s_type("GetDungeonAccessNotificationTextQuery");
	return s_type;
}

std::string const & GetDungeonAccessNotificationTextQuery::query(EventContextOwner & owner, uint32 const dungeonId, std::string const & defaultAnswer)
{
	std::string const * const answer = get().ask(owner, nullptr, dungeonId);
	return answer ? *answer : defaultAnswer;
}

// ======================================================================

DungeonAccessDataCache::Entry::Entry() :
	data(CrcString("join_fail_unknown")),
	text(),
	stale(false)
{
}

// m_sessionContext is a reference member bound to the argument, so the caller's shared pointer
// must outlive the cache.
DungeonAccessDataCache::DungeonAccessDataCache(std::shared_ptr<LocalEventContext> const & sessionContext) :
	m_sessionContext(sessionContext),
	m_player(),
	m_characterId(),
	m_entries(),
	m_pending()
{
	subscribe(true);
}

DungeonAccessDataCache::~DungeonAccessDataCache()
{
	// The session handlers go before the player's; subscribePlayer needs m_player held.
	subscribe(false);
	if (m_player)
		subscribePlayer(false);
}

void DungeonAccessDataCache::sendPendingRequests()
{
	// With no context the queue is kept for a later call.
	if (!m_sessionContext || m_pending.empty())
		return;
	// The request's count is a signed 16-bit number: a longer queue goes out in several requests.
	std::vector<uint32> const pending = std::move(m_pending);
	// A moved-from vector's contents are unspecified, so it is cleared before the sends can queue
	// anything new.
	m_pending.clear();
	// Slices of at most 32767 ids: 70000 queued ids go out as 32767, 32767 and 4466.
	for (size_t first = 0; first < pending.size(); first += cms_maximumIdsPerRequest)
	{
		size_t const last = std::min(pending.size(), first + cms_maximumIdsPerRequest);
		DungeonAccessDataRequestMessage const request(std::vector<uint32>(pending.begin() + static_cast<ptrdiff_t>(first), pending.begin() + static_cast<ptrdiff_t>(last)));
		// Fired on the session context, where DynamicData forwards it to its zone connection when
		// one exists.
		SendMessageToZoneServiceEvent::fire(*m_sessionContext, request);
	}
}

DungeonAccessDataCache::Entry & DungeonAccessDataCache::getEntry(uint32 const dungeonId)
{
	std::map<uint32, Entry>::iterator found = m_entries.find(dungeonId);
	if (found != m_entries.end())
	{
		// A stale entry is queued once: the flag drops here so later asks before the reply do not
		// queue it again, while the old verdict still answers.
		if (found->second.stale)
		{
			m_pending.push_back(dungeonId);
			found->second.stale = false;
		}
		return found->second;
	}
	// A new id gets a default Entry and is queued; later asks find the entry and do not queue the
	// id again.
	m_pending.push_back(dungeonId);
	return m_entries.emplace(dungeonId, Entry()).first->second;
}

void DungeonAccessDataCache::markAllStale()
{
	// Only flags are set; nothing is sent until a query asks about that dungeon again.
	for (auto & entry : m_entries)
		entry.second.stale = true;
}

// ----------------------------------------------------------------------

void DungeonAccessDataCache::subscribe(bool const on)
{
	// With no context nothing is subscribed, and the destructor's call does nothing either.
	if (!m_sessionContext)
		return;
	LocalEventContext & session = *m_sessionContext;
	typedef DungeonAccessDataCache Self;
	if (on)
	{
		// Adding and removing account flags share one handler, as the two character-flag events do
		// on the player.
		AddAccountFlagsEvent::get().subscribe(session, this, &Self::onAccountFlags);
		AddItemToStashEvent::get().subscribe(session, this, &Self::onAddItemToStash);
		DungeonAccessDataUpdateEvent::get().subscribe(session, this, &Self::onUpdate);
		EquipmentChangedEvent::get().subscribe(session, this, &Self::onEquipmentChanged);
		ItemDestroyedEvent::get().subscribe(session, this, &Self::onItemDestroyed);
		PlayerChangedEvent::get().subscribe(session, this, &Self::onPlayerChanged);
		PlayerLeveledEvent::get().subscribe(session, this, &Self::onPlayerLeveled);
		ReceivedItemEvent::get().subscribe(session, this, &Self::onReceivedItem);
		RemoveAccountFlagsEvent::get().subscribe(session, this, &Self::onAccountFlags);
		RemoveItemFromStashEvent::get().subscribe(session, this, &Self::onRemoveItemFromStash);
		GetDungeonAccessNotificationLabelQuery::get().subscribe(session, this, &Self::answerLabel);
		GetDungeonAccessNotificationTextQuery::get().subscribe(session, this, &Self::answerText);
		HasDungeonAccessQuery::get().subscribe(session, this, &Self::answerHasAccess);
	}
	else
	{
		AddAccountFlagsEvent::get().unsubscribe(session, this, &Self::onAccountFlags);
		AddItemToStashEvent::get().unsubscribe(session, this, &Self::onAddItemToStash);
		DungeonAccessDataUpdateEvent::get().unsubscribe(session, this, &Self::onUpdate);
		EquipmentChangedEvent::get().unsubscribe(session, this, &Self::onEquipmentChanged);
		ItemDestroyedEvent::get().unsubscribe(session, this, &Self::onItemDestroyed);
		PlayerChangedEvent::get().unsubscribe(session, this, &Self::onPlayerChanged);
		PlayerLeveledEvent::get().unsubscribe(session, this, &Self::onPlayerLeveled);
		ReceivedItemEvent::get().unsubscribe(session, this, &Self::onReceivedItem);
		RemoveAccountFlagsEvent::get().unsubscribe(session, this, &Self::onAccountFlags);
		RemoveItemFromStashEvent::get().unsubscribe(session, this, &Self::onRemoveItemFromStash);
		GetDungeonAccessNotificationLabelQuery::get().unsubscribe(session, this, &Self::answerLabel);
		GetDungeonAccessNotificationTextQuery::get().unsubscribe(session, this, &Self::answerText);
		HasDungeonAccessQuery::get().unsubscribe(session, this, &Self::answerHasAccess);
	}
}

void DungeonAccessDataCache::subscribePlayer(bool const on)
{
	// Called only while a player is held.
	Object & player = *m_player;
	typedef DungeonAccessDataCache Self;
	if (on)
	{
		AdjustInventorySlotsEvent::get().subscribe(player, this, &Self::onAdjustInventorySlots);
		GrantCharacterFlagEvent::get().subscribe(player, this, &Self::onCharacterFlag);
		MissionProgressEvent::get().subscribe(player, this, &Self::onMissionProgress);
		RevokeCharacterFlagEvent::get().subscribe(player, this, &Self::onCharacterFlag);
		UpdateActionPointsEvent::get().subscribe(player, this, &Self::onUpdateActionPoints);
	}
	else
	{
		AdjustInventorySlotsEvent::get().unsubscribe(player, this, &Self::onAdjustInventorySlots);
		GrantCharacterFlagEvent::get().unsubscribe(player, this, &Self::onCharacterFlag);
		MissionProgressEvent::get().unsubscribe(player, this, &Self::onMissionProgress);
		RevokeCharacterFlagEvent::get().unsubscribe(player, this, &Self::onCharacterFlag);
		UpdateActionPointsEvent::get().unsubscribe(player, this, &Self::onUpdateActionPoints);
	}
}

// ----------------------------------------------------------------------

void DungeonAccessDataCache::onAccountFlags(std::vector<uint32> const &) { markAllStale(); }
void DungeonAccessDataCache::onAddItemToStash(UniqueId const &, std::shared_ptr<ItemTemplate const> const &) { markAllStale(); }
void DungeonAccessDataCache::onItemDestroyed() { markAllStale(); }
void DungeonAccessDataCache::onReceivedItem(std::shared_ptr<Object> const &, std::shared_ptr<Item> const &, bool, bool, bool, std::string const &) { markAllStale(); }
void DungeonAccessDataCache::onRemoveItemFromStash(UniqueId const &) { markAllStale(); }
void DungeonAccessDataCache::onAdjustInventorySlots(int32) { markAllStale(); }
void DungeonAccessDataCache::onCharacterFlag(uint32, bool) { markAllStale(); }
void DungeonAccessDataCache::onMissionProgress(std::shared_ptr<MissionTemplate const> const &, int32, int32, int32, Timestamp const &, uint32) { markAllStale(); }
void DungeonAccessDataCache::onUpdateActionPoints(int32, Timestamp const &) { markAllStale(); }

void DungeonAccessDataCache::onUpdate(std::map<uint32, DungeonAccessData> const & verdicts)
{
	for (auto const & verdict : verdicts)
	{
		// Replies may name dungeons never asked about: operator[] creates their entries.
		Entry & entry = m_entries[verdict.first];
		entry.data = verdict.second;
		// The built text is dropped so answerText rebuilds it from the new reason and
		// replacements.
		entry.text.clear();
		// Cleared even if the entry went stale again after the request left, so the reply counts
		// as current.
		entry.stale = false;
	}
}

void DungeonAccessDataCache::onEquipmentChanged(uint32 const networkId)
{
	// Only the held player's equipment counts; the player's id is compared as unsigned 32-bit.
	if (m_player && static_cast<uint32>(m_player->getNetworkId()) == networkId)
		markAllStale();
}

void DungeonAccessDataCache::onPlayerLeveled(Object & object)
{
	// Compared by identity with the held player.
	if (m_player && m_player.get() == &object)
		markAllStale();
}

void DungeonAccessDataCache::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// The same player, or empty twice, changes nothing.
	if (player == m_player)
		return;
	// An empty player maps to the default id, so losing the player clears the cache unless the
	// default id was already held.
	UniqueId const characterId = player ? GetCharacterIdQuery::query(*player, UniqueId()) : UniqueId();
	// A new object with the same character id keeps its verdicts, though the handlers still move
	// to the new object.
	if (characterId != m_characterId)
	{
		m_characterId = characterId;
		m_pending.clear();
		m_entries.clear();
	}
	if (m_player)
		subscribePlayer(false);
	m_player = player;
	if (m_player)
		subscribePlayer(true);
}

std::string const * DungeonAccessDataCache::answerLabel(uint32 const dungeonId)
{
	Entry const & entry = getEntry(dungeonId);
	// Reason 0 means access granted, which has an empty label.
	if (entry.data.reasonId == 0)
		return &cs_noText;
	NotifyTable::Entry const * const notice = findNotice(entry.data.reasonId);
	if (!notice)
		return &cs_noText;
	// Copied into m_label, so the pointer stays valid only until the next label answer.
	m_label = notice->name.getString();
	return &m_label;
}

std::string const * DungeonAccessDataCache::answerText(uint32 const dungeonId)
{
	Entry & entry = getEntry(dungeonId);
	if (entry.data.reasonId == 0)
		return &cs_noText;
	// Built once per verdict; onUpdate clears it when a new verdict arrives.
	if (entry.text.empty())
	{
		NotifyTable::Entry const * const notice = findNotice(entry.data.reasonId);
		if (!notice)
			return &cs_noText;
		std::string text = notice->text;
		// The replacement ends also on an empty key or a value that holds its key.
		for (ParameterPair const & replacement : entry.data.replacements)
			StringUtilities::replaceAll(text, replacement.name, replacement.value);
		// Replacements apply in list order, so a later key can also change text that an earlier
		// value put in.
		entry.text = std::move(text);
	}
	return &entry.text;
}

bool DungeonAccessDataCache::answerHasAccess(uint32 const dungeonId)
{
	// Reason 0 is access; asking also queues the id when it is unknown or stale.
	return getEntry(dungeonId).data.reasonId == 0;
}
