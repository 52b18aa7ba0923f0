#ifndef INCLUDED_QuestEvents_H
#define INCLUDED_QuestEvents_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>
#include <vector>

class QuestTemplate;

// The local player's quests as the client keeps them, and what is told and asked of them. The
// quester property fires the six quest events on the player and answers "GetActiveQuestsQuery"
// there while the player is in the world; the quest manager answers the current quest's
// queries on the session model and hears "ResetCurrentQuestReminderEvent" there.

// A quest the player has taken: its template and the quest tags collected so far (never
// below 0). The objectives are complete once the progress reaches the template's tag count.
struct ActiveQuest
{
	std::shared_ptr<QuestTemplate const> questTemplate;
	int32 progress = 0;
};

typedef std::vector<ActiveQuest> ActiveQuests;

// ----------------------------------------------------------------------
// Fired on the player.

struct QuestGrantedEvent
{
	static EventType<std::shared_ptr<QuestTemplate const> const &> const & get();
	static void fire(EventContextOwner & player, std::shared_ptr<QuestTemplate const> const & questTemplate);
};

// The quest and its new progress.
struct QuestAdvancedEvent
{
	static EventType<std::shared_ptr<QuestTemplate const> const &, int32> const & get();
	static void fire(EventContextOwner & player, std::shared_ptr<QuestTemplate const> const & questTemplate, int32 progress);
};

// The active quest whose progress has reached its tag count.
struct QuestObjectivesCompletedEvent
{
	static EventType<ActiveQuest const &> const & get();
	static void fire(EventContextOwner & player, ActiveQuest const & quest);
};

struct QuestCompletedEvent
{
	static EventType<std::shared_ptr<QuestTemplate const> const &> const & get();
	static void fire(EventContextOwner & player, std::shared_ptr<QuestTemplate const> const & questTemplate);
};

struct QuestAbandonedEvent
{
	static EventType<std::shared_ptr<QuestTemplate const> const &> const & get();
	static void fire(EventContextOwner & player, std::shared_ptr<QuestTemplate const> const & questTemplate);
};

// The quests the player can take, or the next quest, changed.
struct QuestAvailabilityChangedEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & player);
};

// Asked on the player: its active quests, in the order they were granted.
struct GetActiveQuestsQuery
{
	static QueryType<ActiveQuests const *> const & get();
	// The default when nobody answers.
	static ActiveQuests const & ask(EventContextOwner & player, ActiveQuests const & defaultAnswer);
};

// ----------------------------------------------------------------------
// On the session model.

// The CRC-32C of the current quest's file name; 0 for none.
struct GetCurrentQuestCrcQuery
{
	static QueryType<uint32> const & get();
	static uint32 ask(EventContextOwner & session, uint32 defaultAnswer = 0);
};

// Whether the current quest is to be shown as a reminder.
struct GetCurrentQuestNeedsReminderQuery
{
	static QueryType<bool> const & get();
	static bool ask(EventContextOwner & session, bool defaultAnswer = false);
};

// The reminder has been shown: it is lowered and its timer starts again.
struct ResetCurrentQuestReminderEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & session);
};

#endif
