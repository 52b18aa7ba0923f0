/*
 * Declares the handler that UserAuthConnection registers for LoginStatusMessage_1_7_1; its
 * validator and event firing are in the source file.
 */
#ifndef INCLUDED_LoginStatusMessageHandler_1_7_1_H
#define INCLUDED_LoginStatusMessageHandler_1_7_1_H

#include "shared/LoginStatusMessage_1_7_1.h"
#include "shared/message/MessageHandler.h"

// Announces whether the client may log in now.
class LoginStatusMessageHandler_1_7_1 : public TypedMessageHandler<LoginStatusMessage_1_7_1>
{
public:
	LoginStatusMessageHandler_1_7_1();

protected:
	void handleMessage(NetworkConnection & connection, LoginStatusMessage_1_7_1 const & message) override;
};

#endif
