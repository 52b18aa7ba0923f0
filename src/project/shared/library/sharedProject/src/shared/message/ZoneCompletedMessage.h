#ifndef INCLUDED_ZoneCompletedMessage_H
#define INCLUDED_ZoneCompletedMessage_H

#include "shared/message/MessageBase.h"

class MessageReader;
class MessageWriter;

// The zone the client is in has been completed. It carries no fields: its frame is the
// length 0 and the type id.
class ZoneCompletedMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneCompleted")

public:
	ZoneCompletedMessage();
	// Reads nothing; the handler builds it from the reader as every handler does.
	explicit ZoneCompletedMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

#endif
