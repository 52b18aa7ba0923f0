#ifndef INCLUDED_BarkMessageHandler_H
#define INCLUDED_BarkMessageHandler_H

#include "shared/message/InteractionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A bark to show, named by the CRC of its file; a file the client does not have shows nothing
// and is not reported.
class BarkMessageHandler : public ZoneMessageHandler<BarkMessageHandler, BarkMessage>
{
public:
	BarkMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, BarkMessage const & message) override;
};

#endif
