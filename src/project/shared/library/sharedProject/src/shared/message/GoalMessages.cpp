/*
 * Reads and writes the single goal id that both the completed and the selected goal messages
 * share.
 */
#include "shared/message/GoalMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

GoalMessage::GoalMessage(GoalId const & goalId) :
	m_goalId(goalId)
{
}

GoalMessage::GoalMessage(MessageReader & reader) :
	m_goalId()
{
	reader >> m_goalId;
}

void GoalMessage::pack(MessageWriter & writer) const
{
	writer << m_goalId;
}
