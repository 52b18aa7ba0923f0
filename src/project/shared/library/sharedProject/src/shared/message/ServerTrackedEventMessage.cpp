/*
 * Carries one event CRC in both directions. The reader constructor consumes the fields in exactly
 * the order pack writes them: the event id, then the reserved word.
 */
#include "shared/message/ServerTrackedEventMessage.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

ServerTrackedEventMessage::ServerTrackedEventMessage(uint32 const eventId) :
	m_eventId(eventId)
{
}

ServerTrackedEventMessage::ServerTrackedEventMessage(MessageReader & reader) :
	m_eventId(0)
{
	reader >> m_eventId;
	MessageWireValues::readReserved(reader);
}

void ServerTrackedEventMessage::pack(MessageWriter & writer) const
{
	writer << m_eventId;
	MessageWireValues::writeReserved(writer);
}
