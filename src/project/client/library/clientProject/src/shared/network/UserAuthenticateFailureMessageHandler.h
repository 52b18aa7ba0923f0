#ifndef INCLUDED_UserAuthenticateFailureMessageHandler_H
#define INCLUDED_UserAuthenticateFailureMessageHandler_H

#include "shared/UserAuthenticateFailureMessage.h"
#include "shared/message/MessageHandler.h"

// Announces a refused login with the notice that explains it.
class UserAuthenticateFailureMessageHandler : public TypedMessageHandler<UserAuthenticateFailureMessage>
{
public:
	UserAuthenticateFailureMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, UserAuthenticateFailureMessage const & message) override;
};

#endif
