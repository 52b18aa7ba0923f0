/*
 * Declares the handler for SetAttributeBuildNameMessage, a ZoneMessageHandler specialised on
 * itself and the message, whose protected handleMessage override receives each message with its
 * connection.
 */
#ifndef INCLUDED_SetAttributeBuildNameMessageHandler_H
#define INCLUDED_SetAttributeBuildNameMessageHandler_H

#include "shared/player/statistic/StatisticMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The name of an attribute build of the local player.
class SetAttributeBuildNameMessageHandler : public ZoneMessageHandler<SetAttributeBuildNameMessageHandler, SetAttributeBuildNameMessage>
{
public:
	SetAttributeBuildNameMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetAttributeBuildNameMessage const & message) override;
};

#endif
