#ifndef INCLUDED_QuestAndInteractionEvents_H
#define INCLUDED_QuestAndInteractionEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>
#include <vector>

class MissionProgress;
class Object;
struct GoalId;

// What the zone server says of quests, goals, campaigns and conversations, for the client's own
// parts: the heads-up display hears the offers on the session model; the goal property, the
// goal and mission helpers and the host window hear goals and campaigns on the local player;
// a character's conversation property hears its conversation on the character.

// The provider (empty when the client does not hold it), the quest id, the icon id and the
// name that stand in for a provider the client does not hold.
struct QuestOfferEvent
{
	static EventType<std::shared_ptr<Object> const &, uint32, uint32, CrcString const &> const & get();
	static void fire(EventContextOwner & session, std::shared_ptr<Object> const & provider, uint32 questId, uint32 iconId, CrcString const & providerName);
};

// The quest id, the speaker's icon id and name.
struct QuestCompletionOfferEvent
{
	static EventType<uint32, uint32, CrcString const &> const & get();
	static void fire(EventContextOwner & session, uint32 questId, uint32 iconId, CrcString const & providerName);
};

struct GoalCompletedEvent
{
	static EventType<GoalId const &> const & get();
	static void fire(EventContextOwner & player, GoalId const & goalId);
};

struct GoalSelectedEvent
{
	static EventType<GoalId const &> const & get();
	static void fire(EventContextOwner & player, GoalId const & goalId);
};

// The campaign's name (empty when the category table does not know it) and the progress.
struct DungeonCategoryProgressEvent
{
	static EventType<CrcString const &, int32> const & get();
	static void fire(EventContextOwner & player, CrcString const & category, int32 progress);
};

struct DungeonMissionNavigationEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & player);
};

// An iteration of the mission was completed: its progress record and whether the record was
// ready to complete before the update, which scales the iteration's rewards.
struct MissionIterationCompletedEvent
{
	static EventType<std::shared_ptr<MissionProgress> const &, bool> const & get();
	static void fire(EventContextOwner & player, std::shared_ptr<MissionProgress> const & progress, bool fromReadyState);
};

// The local player.
struct ConversationEndEvent
{
	static EventType<Object &> const & get();
	static void fire(EventContextOwner & character, Object & player);
};

// The local player, the character's line id, the ids of the responses offered and the session
// model, on which the conversation property shows the line.
struct ConversationNpcRequestEvent
{
	static EventType<Object &, int32, std::vector<int32> const &, EventContextOwner &> const & get();
	static void fire(EventContextOwner & character, Object & player, int32 requestId, std::vector<int32> const & responseIds, EventContextOwner & session);
};

#endif
