/*
 * Declares the account-recovery answer handler. It is registered as a plain typed handler, so only
 * a game connection raises its event.
 */
#ifndef INCLUDED_AccountRecoverResponseMessageHandler_H
#define INCLUDED_AccountRecoverResponseMessageHandler_H

#include "shared/AccountRecoverResponseMessage.h"
#include "shared/message/MessageHandler.h"

// Announces the answer to an account-recovery request.
class AccountRecoverResponseMessageHandler : public TypedMessageHandler<AccountRecoverResponseMessage>
{
public:
	AccountRecoverResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AccountRecoverResponseMessage const & message) override;
};

#endif
