#include "shared/message/InteractionMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

BarkMessage::BarkMessage(uint32 const barkNameCrc) :
	m_barkNameCrc(barkNameCrc)
{
}

BarkMessage::BarkMessage(MessageReader & reader) :
	m_barkNameCrc(0)
{
	reader >> m_barkNameCrc;
}

void BarkMessage::pack(MessageWriter & writer) const
{
	writer << m_barkNameCrc;
}
