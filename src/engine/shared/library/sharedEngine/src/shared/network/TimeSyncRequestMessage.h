#ifndef INCLUDED_TimeSyncRequestMessage_H
#define INCLUDED_TimeSyncRequestMessage_H

#include "shared/message/MessageBase.h"

class MessageReader;

// Either side asks for the other's clock; requestTime is the sender's local clock.
class TimeSyncRequestMessage : public MessageBase
{
	MESSAGE_TYPE("TimeSyncRequest")

public:
	explicit TimeSyncRequestMessage(uint32 requestTime);
	explicit TimeSyncRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	uint32 getRequestTime() const;

private:
	uint32 m_requestTime;
};

#endif
