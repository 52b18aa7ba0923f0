#ifndef INCLUDED_GoalMessages_H
#define INCLUDED_GoalMessages_H

#include "shared/goal/GoalId.h"
#include "shared/message/MessageBase.h"

class MessageReader;
class MessageWriter;

// The goal the player completed and the goal the player selected, each by its id (the goal
// sequence's id, then the goal's within it); the two differ only in their wire names.
class GoalMessage : public MessageBase
{
public:
	void pack(MessageWriter & writer) const override;

	GoalId const & getGoalId() const { return m_goalId; }

protected:
	explicit GoalMessage(GoalId const & goalId);
	explicit GoalMessage(MessageReader & reader);

private:
	GoalId m_goalId;
};

class GoalCompletedMessage : public GoalMessage
{
	MESSAGE_TYPE("GoalCompleted")

public:
	explicit GoalCompletedMessage(GoalId const & goalId) : GoalMessage(goalId) {}
	explicit GoalCompletedMessage(MessageReader & reader) : GoalMessage(reader) {}
};

class GoalSelectedMessage : public GoalMessage
{
	MESSAGE_TYPE("GoalSelected")

public:
	explicit GoalSelectedMessage(GoalId const & goalId) : GoalMessage(goalId) {}
	explicit GoalSelectedMessage(MessageReader & reader) : GoalMessage(reader) {}
};

#endif
