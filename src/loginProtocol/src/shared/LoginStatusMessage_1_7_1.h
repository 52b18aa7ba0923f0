#ifndef INCLUDED_LoginStatusMessage_1_7_1_H
#define INCLUDED_LoginStatusMessage_1_7_1_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// Whether the client may log in now, and a status byte taken as sent when it is 0 to 3 and
// as 4 otherwise. Two further values are read and dropped (written as 0 and 66).
class LoginStatusMessage_1_7_1 : public MessageBase
{
	MESSAGE_TYPE("LoginStatusMessage_1_7_1")

public:
	static int32 const cms_unknownStatus = 4;

	LoginStatusMessage_1_7_1(bool available, int32 status);
	explicit LoginStatusMessage_1_7_1(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	bool getAvailable() const { return m_available; }
	int32 getStatus() const { return m_status; }

private:
	bool m_available;
	int32 m_status;
};

#endif
