/*
 * Defines the quest event and query types with their fire and ask wrappers, each forwarding to the
 * type's get on the context it is given. GetActiveQuestsQuery alone reshapes its answer, from a
 * pointer to a reference with a fallback.
 */
#include "shared/quest/QuestEvents.h"

// Each declaration is built on first use, so its id is computed once and no static order matters.
#define QUEST_EVENT(Name, ...) \
	EventType<__VA_ARGS__> const & Name::get() \
	{ \
		static EventType<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

// As QUEST_EVENT, for queries. Each type is built with its struct's own name as a string, so
// renaming a struct changes the name its type is built with.
#define QUEST_QUERY(Name, ...) \
	QueryType<__VA_ARGS__> const & Name::get() \
	{ \
		static QueryType<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

// Each argument list must match the one in the header's declaration of get, or the definition does
// not match it.
QUEST_EVENT(QuestGrantedEvent, std::shared_ptr<QuestTemplate const> const &)
QUEST_EVENT(QuestAdvancedEvent, std::shared_ptr<QuestTemplate const> const &, int32)
QUEST_EVENT(QuestObjectivesCompletedEvent, ActiveQuest const &)
QUEST_EVENT(QuestCompletedEvent, std::shared_ptr<QuestTemplate const> const &)
QUEST_EVENT(QuestAbandonedEvent, std::shared_ptr<QuestTemplate const> const &)
QUEST_EVENT(QuestAvailabilityChangedEvent)
QUEST_QUERY(GetActiveQuestsQuery, ActiveQuests const *)
QUEST_QUERY(GetCurrentQuestCrcQuery, uint32)
QUEST_QUERY(GetCurrentQuestNeedsReminderQuery, bool)
QUEST_EVENT(ResetCurrentQuestReminderEvent)

// ======================================================================

void QuestGrantedEvent::fire(EventContextOwner & player, std::shared_ptr<QuestTemplate const> const & questTemplate) { get().fire(player, questTemplate); }
void QuestAdvancedEvent::fire(EventContextOwner & player, std::shared_ptr<QuestTemplate const> const & questTemplate, int32 const progress) { get().fire(player, questTemplate, progress); }
void QuestObjectivesCompletedEvent::fire(EventContextOwner & player, ActiveQuest const & quest) { get().fire(player, quest); }
void QuestCompletedEvent::fire(EventContextOwner & player, std::shared_ptr<QuestTemplate const> const & questTemplate) { get().fire(player, questTemplate); }
void QuestAbandonedEvent::fire(EventContextOwner & player, std::shared_ptr<QuestTemplate const> const & questTemplate) { get().fire(player, questTemplate); }
void QuestAvailabilityChangedEvent::fire(EventContextOwner & player) { get().fire(player); }
void ResetCurrentQuestReminderEvent::fire(EventContextOwner & session) { get().fire(session); }

ActiveQuests const & GetActiveQuestsQuery::ask(EventContextOwner & player, ActiveQuests const & defaultAnswer)
{
	// Asked with a null default. A null answer, whether nobody answered or an answerer gave null,
	// returns the caller's default, which must outlive the returned reference.
	ActiveQuests const * const answer = get().ask(player, nullptr);
	return answer ? *answer : defaultAnswer;
}

uint32 GetCurrentQuestCrcQuery::ask(EventContextOwner & session, uint32 const defaultAnswer) { return get().ask(session, defaultAnswer); }
bool GetCurrentQuestNeedsReminderQuery::ask(EventContextOwner & session, bool const defaultAnswer) { return get().ask(session, defaultAnswer); }
