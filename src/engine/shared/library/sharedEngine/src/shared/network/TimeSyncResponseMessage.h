#ifndef INCLUDED_TimeSyncResponseMessage_H
#define INCLUDED_TimeSyncResponseMessage_H

#include "shared/message/MessageBase.h"

class MessageReader;

// The answer to a TimeSyncRequest: its time echoed back and the responder's local clock.
class TimeSyncResponseMessage : public MessageBase
{
	MESSAGE_TYPE("TimeSyncResponse")

public:
	TimeSyncResponseMessage(uint32 requestTime, uint32 responderTime);
	explicit TimeSyncResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	uint32 getRequestTime() const;
	uint32 getResponderTime() const;

private:
	uint32 m_requestTime;
	uint32 m_responderTime;
};

#endif
