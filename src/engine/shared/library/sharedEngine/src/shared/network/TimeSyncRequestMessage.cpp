/*
 * Carries the requester's local time in a time-sync request. pack writes the single field and the
 * reader constructor reads it back in the same order.
 */
#include "shared/network/TimeSyncRequestMessage.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

TimeSyncRequestMessage::TimeSyncRequestMessage(uint32 const requestTime) :
	m_requestTime(requestTime)
{
}

TimeSyncRequestMessage::TimeSyncRequestMessage(MessageReader & reader) :
	m_requestTime(0)
{
	reader >> m_requestTime;
}

void TimeSyncRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_requestTime;
}

uint32 TimeSyncRequestMessage::getRequestTime() const
{
	return m_requestTime;
}
