#include "shared/message/AbilityMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

SetAbilityTargetMessage::SetAbilityTargetMessage(uint32 const objectId, uint32 const targetId) :
	m_objectId(objectId),
	m_targetId(targetId)
{
}

SetAbilityTargetMessage::SetAbilityTargetMessage(MessageReader & reader) :
	m_objectId(0),
	m_targetId(0)
{
	reader >> m_objectId;
	reader >> m_targetId;
}

void SetAbilityTargetMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writer << m_targetId;
}
