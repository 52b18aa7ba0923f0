#ifndef INCLUDED_ClientVersionResponseMessage_1_7_1_H
#define INCLUDED_ClientVersionResponseMessage_1_7_1_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// The version verdict: 1 accepted, 3 update required, anything else an internal error. A
// second value follows that is read and dropped, and written as 66.
class ClientVersionResponseMessage_1_7_1 : public MessageBase
{
	MESSAGE_TYPE("ClientVersionResponseMessage_1_7_1")

public:
	static int32 const cms_statusOk = 1;
	static int32 const cms_statusUpdateRequired = 3;

	explicit ClientVersionResponseMessage_1_7_1(int32 status);
	explicit ClientVersionResponseMessage_1_7_1(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getStatus() const { return m_status; }

private:
	int32 m_status;
};

#endif
