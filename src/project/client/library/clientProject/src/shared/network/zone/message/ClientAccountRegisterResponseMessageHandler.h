#ifndef INCLUDED_ClientAccountRegisterResponseMessageHandler_H
#define INCLUDED_ClientAccountRegisterResponseMessageHandler_H

#include "shared/message/AccountMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The answer to an account registration: a refusal to the session model alone; a success, named
// after the account kind, also to the game-notification manager's context while that exists.
class ClientAccountRegisterResponseMessageHandler : public ZoneMessageHandler<ClientAccountRegisterResponseMessageHandler, ZoneAccountRegisterResponseMessage>
{
public:
	ClientAccountRegisterResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ZoneAccountRegisterResponseMessage const & message) override;
};

#endif
