#ifndef INCLUDED_ClientAccountModifyResponseMessageHandler_H
#define INCLUDED_ClientAccountModifyResponseMessageHandler_H

#include "shared/message/AccountMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The answer to an account change: success with "accountmodify_success", else the notice of the
// result code.
class ClientAccountModifyResponseMessageHandler : public ZoneMessageHandler<ClientAccountModifyResponseMessageHandler, ZoneAccountModifyResponseMessage>
{
public:
	ClientAccountModifyResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ZoneAccountModifyResponseMessage const & message) override;
};

#endif
