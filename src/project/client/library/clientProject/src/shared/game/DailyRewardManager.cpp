/*
 * Defines the daily reward's event and query types and keeps the client's copy of the reward
 * state. The manager subscribes its query answers and its dismissal and player-change handlers on
 * the session context at construction. It moves its two data handlers to each new player, where
 * the zone events write the fields that the answers read back. The destructor leaves the player
 * before the session, undoing construction and setPlayer in reverse.
 */
#include "shared/game/DailyRewardManager.h"

#include "shared/event/EventContext.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/DailyRewardMessages.h"
#include "shared/object/Object.h"

// Each get returns one function-local static type, built on first call and named after the struct,
// so every caller shares the same event identity.
#define DAILY_REWARD_EVENT(Name, ...) \
	EventType<__VA_ARGS__> const & Name::get() \
	{ \
		static EventType<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

// The same scheme for queries, whose single template argument is the answer's type.
#define DAILY_REWARD_QUERY(Name, Answer) \
	QueryType<Answer> const & Name::get() \
	{ \
		static QueryType<Answer> const s_type(#Name); \
		return s_type; \
	}

// The argument lists must match the handlers below: DataReceived feeds onDataReceived and Granted
// feeds onGranted.
DAILY_REWARD_EVENT(DailyRewardDataReceivedEvent, bool, uint32, Timestamp const &)
DAILY_REWARD_EVENT(DailyRewardGrantedEvent, bool, uint32)
DAILY_REWARD_EVENT(DailyRewardDismissedEvent)

DAILY_REWARD_QUERY(IsDailyRewardActiveQuery, bool)
DAILY_REWARD_QUERY(IsDailyRewardAvailableQuery, bool)
DAILY_REWARD_QUERY(WasDailyRewardGrantedRecentlyQuery, bool)
DAILY_REWARD_QUERY(WasDailyRewardPinchedQuery, bool)
DAILY_REWARD_QUERY(GetConsecutiveDailyRewardsQuery, uint32)
DAILY_REWARD_QUERY(GetDailyRewardCashQuery, uint32)
DAILY_REWARD_QUERY(GetNextDailyRewardTimeQuery, Timestamp)

#undef DAILY_REWARD_EVENT
#undef DAILY_REWARD_QUERY

// ======================================================================

DailyRewardManager::DailyRewardManager(std::shared_ptr<LocalEventContext> const & sessionContext) :
	m_sessionContext(sessionContext),
	m_player(),
	m_available(false),
	m_consecutiveRewards(0),
	m_nextRewardTime(DailyRewardDataMessage::getInactiveTime()),
	m_grantedRecently(false),
	m_pinched(false),
	m_cash(0)
{
	// Only the session side is subscribed here; the player events wait until setPlayer or a
	// PlayerChangedEvent names a player.
	subscribe(true);
}

DailyRewardManager::~DailyRewardManager()
{
	// The player handlers go first, and only while a player is held, because subscribePlayer
	// dereferences m_player.
	if (m_player)
		subscribePlayer(false);
	subscribe(false);
}

void DailyRewardManager::setPlayer(std::shared_ptr<Object> const & player)
{
	// Unsubscribing before the assignment takes the handlers off the old player; passing the same
	// player unsubscribes it and subscribes it again.
	if (m_player)
		subscribePlayer(false);
	m_player = player;
	if (m_player)
		subscribePlayer(true);
}

// ----------------------------------------------------------------------

void DailyRewardManager::subscribe(bool const on)
{
	// The context is dereferenced without a check, so the manager must be built with a non-empty
	// one.
	LocalEventContext & session = *m_sessionContext;
	if (on)
	{
		DailyRewardDismissedEvent::get().subscribe(session, this, &DailyRewardManager::onDismissed);
		PlayerChangedEvent::get().subscribe(session, this, &DailyRewardManager::onPlayerChanged);
		GetConsecutiveDailyRewardsQuery::get().subscribe(session, this, &DailyRewardManager::answerConsecutiveRewards);
		GetDailyRewardCashQuery::get().subscribe(session, this, &DailyRewardManager::answerCash);
		GetNextDailyRewardTimeQuery::get().subscribe(session, this, &DailyRewardManager::answerNextRewardTime);
		IsDailyRewardActiveQuery::get().subscribe(session, this, &DailyRewardManager::answerActive);
		IsDailyRewardAvailableQuery::get().subscribe(session, this, &DailyRewardManager::answerAvailable);
		WasDailyRewardGrantedRecentlyQuery::get().subscribe(session, this, &DailyRewardManager::answerGrantedRecently);
		WasDailyRewardPinchedQuery::get().subscribe(session, this, &DailyRewardManager::answerPinched);
	}
	else
	{
		DailyRewardDismissedEvent::get().unsubscribe(session, this, &DailyRewardManager::onDismissed);
		PlayerChangedEvent::get().unsubscribe(session, this, &DailyRewardManager::onPlayerChanged);
		GetConsecutiveDailyRewardsQuery::get().unsubscribe(session, this, &DailyRewardManager::answerConsecutiveRewards);
		GetDailyRewardCashQuery::get().unsubscribe(session, this, &DailyRewardManager::answerCash);
		GetNextDailyRewardTimeQuery::get().unsubscribe(session, this, &DailyRewardManager::answerNextRewardTime);
		IsDailyRewardActiveQuery::get().unsubscribe(session, this, &DailyRewardManager::answerActive);
		IsDailyRewardAvailableQuery::get().unsubscribe(session, this, &DailyRewardManager::answerAvailable);
		WasDailyRewardGrantedRecentlyQuery::get().unsubscribe(session, this, &DailyRewardManager::answerGrantedRecently);
		WasDailyRewardPinchedQuery::get().unsubscribe(session, this, &DailyRewardManager::answerPinched);
	}
}

void DailyRewardManager::subscribePlayer(bool const on)
{
	// Called only while a player is held.
	Object & player = *m_player;
	if (on)
	{
		DailyRewardDataReceivedEvent::get().subscribe(player, this, &DailyRewardManager::onDataReceived);
		DailyRewardGrantedEvent::get().subscribe(player, this, &DailyRewardManager::onGranted);
	}
	else
	{
		DailyRewardDataReceivedEvent::get().unsubscribe(player, this, &DailyRewardManager::onDataReceived);
		DailyRewardGrantedEvent::get().unsubscribe(player, this, &DailyRewardManager::onGranted);
	}
}

// ----------------------------------------------------------------------

void DailyRewardManager::onDismissed()
{
	// Clears only the grant's outcome; availability, the streak and the next reward time stay
	// until new data arrives.
	m_grantedRecently = false;
	m_pinched = false;
	m_cash = 0;
}

void DailyRewardManager::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	setPlayer(player);
}

void DailyRewardManager::onDataReceived(bool const available, uint32 const consecutiveRewards, Timestamp const & nextRewardTime)
{
	m_available = available;
	m_consecutiveRewards = consecutiveRewards;
	m_nextRewardTime = nextRewardTime;
}

void DailyRewardManager::onGranted(bool const pinched, uint32 const cash)
{
	// The recent flag stays set until a dismissal; a second grant before then overwrites pinched
	// and cash.
	m_grantedRecently = true;
	m_pinched = pinched;
	m_cash = cash;
}

uint32 DailyRewardManager::answerConsecutiveRewards() { return m_consecutiveRewards; }
uint32 DailyRewardManager::answerCash() { return m_cash; }
Timestamp DailyRewardManager::answerNextRewardTime() { return m_nextRewardTime; }
// Active means the server sent a next time other than the inactive marker that the constructor
// starts with, so this is false before any data arrives.
bool DailyRewardManager::answerActive() { return m_nextRewardTime != DailyRewardDataMessage::getInactiveTime(); }
bool DailyRewardManager::answerAvailable() { return m_available; }
bool DailyRewardManager::answerGrantedRecently() { return m_grantedRecently; }
bool DailyRewardManager::answerPinched() { return m_pinched; }
