/*
 * Declares the handler for SpendAttributePointMessage, a ZoneMessageHandler specialised on itself
 * and the message, whose protected handleMessage override receives each message with its
 * connection.
 */
#ifndef INCLUDED_SpendAttributePointMessageHandler_H
#define INCLUDED_SpendAttributePointMessageHandler_H

#include "shared/player/statistic/StatisticMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A point spent on an attribute of a known object.
class SpendAttributePointMessageHandler : public ZoneMessageHandler<SpendAttributePointMessageHandler, SpendAttributePointMessage>
{
public:
	SpendAttributePointMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SpendAttributePointMessage const & message) override;
};

#endif
