#ifndef INCLUDED_GlobalMetricsResponseMessageHandler_H
#define INCLUDED_GlobalMetricsResponseMessageHandler_H

#include "shared/message/DungeonMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The two player counts the lobby shows, passed on as they came.
class GlobalMetricsResponseMessageHandler : public ZoneMessageHandler<GlobalMetricsResponseMessageHandler, GlobalMetricsResponseMessage>
{
public:
	GlobalMetricsResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GlobalMetricsResponseMessage const & message) override;
};

#endif
