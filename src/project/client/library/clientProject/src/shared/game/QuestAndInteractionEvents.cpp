/*
 * Pairs a get() and a fire() for each quest, goal, campaign, mission and conversation event. Each
 * get() builds its named EventType once in a function-local static, so every caller shares that
 * instance. Each fire() passes its context owner and arguments unchanged to that type, so the two
 * parameter lists must stay identical.
 */
#include "shared/game/QuestAndInteractionEvents.h"

#include "shared/goal/GoalId.h"

EventType<std::shared_ptr<Object> const &, uint32, uint32, CrcString const &> const & QuestOfferEvent::get()
{
	static EventType<std::shared_ptr<Object> const &, uint32, uint32, CrcString const &> const event("QuestOfferEvent");
	return event;
}

void QuestOfferEvent::fire(EventContextOwner & session, std::shared_ptr<Object> const & provider, uint32 const questId, uint32 const iconId, CrcString const & providerName)
{
	get().fire(session, provider, questId, iconId, providerName);
}

EventType<uint32, uint32, CrcString const &> const & QuestCompletionOfferEvent::get()
{
	static EventType<uint32, uint32, CrcString const &> const event("QuestCompletionOfferEvent");
	return event;
}

// Unlike QuestOfferEvent it carries no provider object, only the quest id, icon id and name.
void QuestCompletionOfferEvent::fire(EventContextOwner & session, uint32 const questId, uint32 const iconId, CrcString const & providerName)
{
	get().fire(session, questId, iconId, providerName);
}

EventType<GoalId const &> const & GoalCompletedEvent::get()
{
	static EventType<GoalId const &> const event("GoalCompletedEvent");
	return event;
}

// Completed and selected goals share one argument list but live in separate statics with separate
// names, so a subscriber to one does not hear the other.
void GoalCompletedEvent::fire(EventContextOwner & player, GoalId const & goalId)
{
	get().fire(player, goalId);
}

EventType<GoalId const &> const & GoalSelectedEvent::get()
{
	static EventType<GoalId const &> const event("GoalSelectedEvent");
	return event;
}

void GoalSelectedEvent::fire(EventContextOwner & player, GoalId const & goalId)
{
	get().fire(player, goalId);
}

EventType<CrcString const &, int32> const & DungeonCategoryProgressEvent::get()
{
	static EventType<CrcString const &, int32> const event("DungeonCategoryProgressEvent");
	return event;
}

void DungeonCategoryProgressEvent::fire(EventContextOwner & player, CrcString const & category, int32 const progress)
{
	get().fire(player, category, progress);
}

// A bare notification whose only information is the player it is fired on.
EventType<> const & DungeonMissionNavigationEvent::get()
{
	static EventType<> const event("DungeonMissionNavigationEvent");
	return event;
}

void DungeonMissionNavigationEvent::fire(EventContextOwner & player)
{
	get().fire(player);
}

EventType<std::shared_ptr<MissionProgress> const &, bool> const & MissionIterationCompletedEvent::get()
{
	static EventType<std::shared_ptr<MissionProgress> const &, bool> const event("MissionIterationCompletedEvent");
	return event;
}

void MissionIterationCompletedEvent::fire(EventContextOwner & player, std::shared_ptr<MissionProgress> const & progress, bool const fromReadyState)
{
	get().fire(player, progress, fromReadyState);
}

EventType<Object &> const & ConversationEndEvent::get()
{
	static EventType<Object &> const event("ConversationEndEvent");
	return event;
}

// Fired on the character with the player as the argument, so the character's subscribers learn
// which player the conversation was with.
void ConversationEndEvent::fire(EventContextOwner & character, Object & player)
{
	get().fire(character, player);
}

EventType<Object &, int32, std::vector<int32> const &, EventContextOwner &> const & ConversationNpcRequestEvent::get()
{
	static EventType<Object &, int32, std::vector<int32> const &, EventContextOwner &> const event("ConversationNpcRequestEvent");
	return event;
}

// The session travels as an argument rather than as the firing owner, so only subscribers on the
// character hear the request.
void ConversationNpcRequestEvent::fire(EventContextOwner & character, Object & player, int32 const requestId, std::vector<int32> const & responseIds, EventContextOwner & session)
{
	get().fire(character, player, requestId, responseIds, session);
}
