/*
 * Declares the handler that UserAuthConnection registers for RequestAccountCreateResponseMessage;
 * it maps the result onto a notification-table notice before firing.
 */
#ifndef INCLUDED_RequestAccountCreateResponseMessageHandler_H
#define INCLUDED_RequestAccountCreateResponseMessageHandler_H

#include "shared/RequestAccountCreateResponseMessage.h"
#include "shared/message/MessageHandler.h"

// Announces the answer to an account creation.
class RequestAccountCreateResponseMessageHandler : public TypedMessageHandler<RequestAccountCreateResponseMessage>
{
public:
	RequestAccountCreateResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, RequestAccountCreateResponseMessage const & message) override;
};

#endif
