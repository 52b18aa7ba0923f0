#ifndef INCLUDED_AddItemToStashMessageHandler_H
#define INCLUDED_AddItemToStashMessageHandler_H

#include "shared/message/StashMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An item moves into the stash, passed on with its template (none for an all-zero id, which is
// not looked up); an unknown template warns and passes nothing on.
class AddItemToStashMessageHandler : public ZoneMessageHandler<AddItemToStashMessageHandler, AddItemToStashMessage>
{
public:
	AddItemToStashMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddItemToStashMessage const & message) override;
};

#endif
