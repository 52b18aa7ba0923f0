#ifndef INCLUDED_DungeonAccessDataCache_H
#define INCLUDED_DungeonAccessDataCache_H

#include "shared/core/Types.h"
#include "shared/dungeon/DungeonAccessData.h"
#include "shared/event/Event.h"
#include "shared/random/UniqueId.h"
#include "shared/time/Timestamp.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ItemTemplate;
class Item;
class LocalEventContext;
class MissionTemplate;
class Object;

// The label and the text of the notice that explains why a dungeon is refused (empty when
// access is granted), asked on the session context with the dungeon id.
struct GetDungeonAccessNotificationLabelQuery
{
	static QueryType<std::string const *, uint32> const & get();
	static std::string const & query(EventContextOwner & owner, uint32 dungeonId, std::string const & defaultAnswer);
};

struct GetDungeonAccessNotificationTextQuery
{
	static QueryType<std::string const *, uint32> const & get();
	static std::string const & query(EventContextOwner & owner, uint32 dungeonId, std::string const & defaultAnswer);
};

// The zone server's verdicts on the dungeons the user interface asked about, for the current
// character. Asking about a dungeon not yet known, or one whose verdict went stale, queues its
// id; the session model sends the queue once a frame. Anything that can change access (items,
// stash, account and character flags, level, equipment, missions, action points) makes every
// verdict stale; a stale verdict keeps answering until the new one arrives.
class DungeonAccessDataCache
{
public:
	struct Entry
	{
		Entry();

		DungeonAccessData data;
		// The finished notice text, built on first ask.
		std::string text;
		bool stale;
	};

	// The most ids one request carries: its count is a signed 16-bit number on the wire.
	static size_t const cms_maximumIdsPerRequest = 32767;

	// The cache lives inside the session model, whose pointer to the context it keeps by reference.
	explicit DungeonAccessDataCache(std::shared_ptr<LocalEventContext> const & sessionContext);
	virtual ~DungeonAccessDataCache();
	DungeonAccessDataCache(DungeonAccessDataCache const &) = delete;
	DungeonAccessDataCache & operator=(DungeonAccessDataCache const &) = delete;

	// Sends every queued id through "SendMessageToZoneServiceEvent" and empties the queue.
	void sendPendingRequests();
	// The verdict of the dungeon, queueing its id when it is unknown or stale.
	Entry & getEntry(uint32 dungeonId);
	void markAllStale();

	std::vector<uint32> const & getPending() const { return m_pending; }
	size_t getNumberOfEntries() const { return m_entries.size(); }

private:
	void subscribe(bool on);
	void subscribePlayer(bool on);

	// Session context.
	void onAccountFlags(std::vector<uint32> const & flags);
	void onAddItemToStash(UniqueId const & itemId, std::shared_ptr<ItemTemplate const> const & itemTemplate);
	void onUpdate(std::map<uint32, DungeonAccessData> const & verdicts);
	void onEquipmentChanged(uint32 networkId);
	void onItemDestroyed();
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onPlayerLeveled(Object & object);
	void onReceivedItem(std::shared_ptr<Object> const & object, std::shared_ptr<Item> const & item, bool received, bool given, bool purchased, std::string const & giver);
	void onRemoveItemFromStash(UniqueId const & itemId);
	std::string const * answerLabel(uint32 dungeonId);
	std::string const * answerText(uint32 dungeonId);
	bool answerHasAccess(uint32 dungeonId);
	// The held player.
	void onAdjustInventorySlots(int32 change);
	void onCharacterFlag(uint32 flag, bool value);
	void onMissionProgress(std::shared_ptr<MissionTemplate const> const & mission, int32 iterations, int32 state, int32 choice, Timestamp const & timerStart, uint32 itemTemplateId);
	void onUpdateActionPoints(int32 points, Timestamp const & nextPointTime);

	std::shared_ptr<LocalEventContext> const & m_sessionContext;
	std::shared_ptr<Object> m_player;
	UniqueId m_characterId;
	std::map<uint32, Entry> m_entries;
	std::vector<uint32> m_pending;
	// The last label answered, which the answer refers to.
	std::string m_label;
};

#endif
