#ifndef INCLUDED_DealOfTheDayResponseMessageHandler_H
#define INCLUDED_DealOfTheDayResponseMessageHandler_H

#include "shared/message/StoreMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The deal of the day: its time, its vendor and the entry, for the session model.
class DealOfTheDayResponseMessageHandler : public ZoneMessageHandler<DealOfTheDayResponseMessageHandler, DealOfTheDayResponseMessage>
{
public:
	DealOfTheDayResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DealOfTheDayResponseMessage const & message) override;
};

#endif
