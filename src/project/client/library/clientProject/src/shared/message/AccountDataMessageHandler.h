#ifndef INCLUDED_AccountDataMessageHandler_H
#define INCLUDED_AccountDataMessageHandler_H

#include "shared/message/AccountMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The account's data: to the session model, then to the game-notification manager's context
// while that exists.
class AccountDataMessageHandler : public ZoneMessageHandler<AccountDataMessageHandler, AccountDataMessage>
{
public:
	AccountDataMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AccountDataMessage const & message) override;
};

#endif
