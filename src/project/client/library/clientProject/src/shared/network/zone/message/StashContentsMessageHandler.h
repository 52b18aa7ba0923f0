#ifndef INCLUDED_StashContentsMessageHandler_H
#define INCLUDED_StashContentsMessageHandler_H

#include "shared/message/StashMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The whole stash, in the message's order: each entry an item made from its id and template;
// an entry whose template no file is known for warns and is left out.
class StashContentsMessageHandler : public ZoneMessageHandler<StashContentsMessageHandler, StashContentsMessage>
{
public:
	StashContentsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, StashContentsMessage const & message) override;
};

#endif
