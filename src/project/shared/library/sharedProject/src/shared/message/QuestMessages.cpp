#include "shared/message/QuestMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

CompletedQuestsRequestMessage::CompletedQuestsRequestMessage(uint32 const objectId) :
	m_objectId(objectId)
{
}

CompletedQuestsRequestMessage::CompletedQuestsRequestMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId;
}

void CompletedQuestsRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
}
