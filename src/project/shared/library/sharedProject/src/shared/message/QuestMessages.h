#ifndef INCLUDED_QuestMessages_H
#define INCLUDED_QuestMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;
class MessageWriter;

// Asks the zone server for the quests a character has completed, by the character's network id.
class CompletedQuestsRequestMessage : public MessageBase
{
	MESSAGE_TYPE("CompletedQuestsRequest")

public:
	explicit CompletedQuestsRequestMessage(uint32 objectId);
	explicit CompletedQuestsRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }

private:
	uint32 m_objectId;
};

#endif
