#ifndef INCLUDED_ServerTrackedEventMessage_H
#define INCLUDED_ServerTrackedEventMessage_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;
class MessageWriter;

// An event the server tracks, by the CRC-32C of its name: the server asks for it, and the
// client reports it once it has happened. A spare word follows, written as 0 and skipped.
class ServerTrackedEventMessage : public MessageBase
{
	MESSAGE_TYPE("ServerTrackedEvent")

public:
	explicit ServerTrackedEventMessage(uint32 eventId);
	explicit ServerTrackedEventMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getEventId() const { return m_eventId; }

private:
	uint32 m_eventId;
};

#endif
