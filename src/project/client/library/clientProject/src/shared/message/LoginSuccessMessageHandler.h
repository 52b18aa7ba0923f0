#ifndef INCLUDED_LoginSuccessMessageHandler_H
#define INCLUDED_LoginSuccessMessageHandler_H

#include "shared/message/AccountMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The zone login succeeded: the baselines' fencing is set as the server says, before the
// objects it creates next arrive, and "LoginSuccessEvent" tells the windows where to go.
class LoginSuccessMessageHandler : public ZoneMessageHandler<LoginSuccessMessageHandler, LoginSuccessMessage>
{
public:
	LoginSuccessMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, LoginSuccessMessage const & message) override;
};

#endif
