#ifndef INCLUDED_DailyRewardManager_H
#define INCLUDED_DailyRewardManager_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/time/Timestamp.h"

#include <memory>

class LocalEventContext;
class Object;

// The daily reward's events and queries. The zone handlers fire the first two on the player;
// the user interface fires the dismissal and asks the queries on the session context.
struct DailyRewardDataReceivedEvent
{
	// Available, consecutive rewards, the time of the next reward.
	static EventType<bool, uint32, Timestamp const &> const & get();
};

struct DailyRewardGrantedEvent
{
	// Pinched, cash.
	static EventType<bool, uint32> const & get();
};

struct DailyRewardDismissedEvent
{
	static EventType<> const & get();
};

struct IsDailyRewardActiveQuery { static QueryType<bool> const & get(); };
struct IsDailyRewardAvailableQuery { static QueryType<bool> const & get(); };
struct WasDailyRewardGrantedRecentlyQuery { static QueryType<bool> const & get(); };
struct WasDailyRewardPinchedQuery { static QueryType<bool> const & get(); };
struct GetConsecutiveDailyRewardsQuery { static QueryType<uint32> const & get(); };
struct GetDailyRewardCashQuery { static QueryType<uint32> const & get(); };
struct GetNextDailyRewardTimeQuery { static QueryType<Timestamp> const & get(); };

// ======================================================================

// The client's copy of the player's daily-reward state, kept from the events on the current
// player and answered on the session context. A change of player keeps the values until the
// next data or grant arrives.
class DailyRewardManager
{
public:
	explicit DailyRewardManager(std::shared_ptr<LocalEventContext> const & sessionContext);
	virtual ~DailyRewardManager();
	DailyRewardManager(DailyRewardManager const &) = delete;
	DailyRewardManager & operator=(DailyRewardManager const &) = delete;

	// Moves the two player events to the new player (also when it is the same one).
	void setPlayer(std::shared_ptr<Object> const & player);

private:
	void subscribe(bool on);
	void subscribePlayer(bool on);

	void onDismissed();
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onDataReceived(bool available, uint32 consecutiveRewards, Timestamp const & nextRewardTime);
	void onGranted(bool pinched, uint32 cash);

	uint32 answerConsecutiveRewards();
	uint32 answerCash();
	Timestamp answerNextRewardTime();
	bool answerActive();
	bool answerAvailable();
	bool answerGrantedRecently();
	bool answerPinched();

	std::shared_ptr<LocalEventContext> m_sessionContext;
	std::shared_ptr<Object> m_player;
	bool m_available;
	uint32 m_consecutiveRewards;
	Timestamp m_nextRewardTime;
	bool m_grantedRecently;
	bool m_pinched;
	uint32 m_cash;
};

#endif
