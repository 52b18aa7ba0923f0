/*
 * Implements the two effect messages, which share one layout: three signed 32-bit ids, object,
 * other object, then the event or client-effect id. Each reader constructor zeroes the fields and
 * reads them back in that order; since the layouts match, the bytes alone do not say which of the
 * two messages they are.
 */
#include "shared/message/ClientEffectMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

PlayClientEffectEventMessage::PlayClientEffectEventMessage(int32 const objectId, int32 const otherObjectId, int32 const eventId) :
	m_objectId(objectId),
	m_otherObjectId(otherObjectId),
	m_eventId(eventId)
{
}

PlayClientEffectEventMessage::PlayClientEffectEventMessage(MessageReader & reader) :
	m_objectId(0),
	m_otherObjectId(0),
	m_eventId(0)
{
	// Chained reads run left to right, matching the chained writes in pack.
	reader >> m_objectId >> m_otherObjectId >> m_eventId;
}

void PlayClientEffectEventMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_otherObjectId << m_eventId;
}

// ======================================================================

PlayClientEffectMessage::PlayClientEffectMessage(int32 const objectId, int32 const otherObjectId, int32 const clientEffectId) :
	m_objectId(objectId),
	m_otherObjectId(otherObjectId),
	m_clientEffectId(clientEffectId)
{
}

PlayClientEffectMessage::PlayClientEffectMessage(MessageReader & reader) :
	m_objectId(0),
	m_otherObjectId(0),
	m_clientEffectId(0)
{
	reader >> m_objectId >> m_otherObjectId >> m_clientEffectId;
}

void PlayClientEffectMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_otherObjectId << m_clientEffectId;
}
