#ifndef INCLUDED_RespecAttributePointsMessageHandler_H
#define INCLUDED_RespecAttributePointsMessageHandler_H

#include "shared/player/statistic/StatisticMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A known object's spent attribute points, and its skills respecified too when the message says so.
class RespecAttributePointsMessageHandler : public ZoneMessageHandler<RespecAttributePointsMessageHandler, RespecAttributePointsMessage>
{
public:
	RespecAttributePointsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, RespecAttributePointsMessage const & message) override;
};

#endif
