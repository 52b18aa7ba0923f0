/*
 * Holds the answer to a time sync request: the request's time echoed back and the responder's own
 * clock. Both values are written and read in the same order, so the two sides can be compared.
 */
#include "shared/network/TimeSyncResponseMessage.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

TimeSyncResponseMessage::TimeSyncResponseMessage(uint32 const requestTime, uint32 const responderTime) :
	m_requestTime(requestTime),
	m_responderTime(responderTime)
{
}

TimeSyncResponseMessage::TimeSyncResponseMessage(MessageReader & reader) :
	m_requestTime(0),
	m_responderTime(0)
{
	// Reads in the order pack writes. Both fields start at zero before the read.
	reader >> m_requestTime >> m_responderTime;
}

void TimeSyncResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_requestTime << m_responderTime;
}

uint32 TimeSyncResponseMessage::getRequestTime() const
{
	return m_requestTime;
}

uint32 TimeSyncResponseMessage::getResponderTime() const
{
	return m_responderTime;
}
