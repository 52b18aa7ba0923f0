/*
 * Declares the handler for SaveAttributeBuildMessage: a ZoneMessageHandler specialised on itself
 * and the message, whose protected handleMessage override receives each message with its
 * connection.
 */
#ifndef INCLUDED_SaveAttributeBuildMessageHandler_H
#define INCLUDED_SaveAttributeBuildMessageHandler_H

#include "shared/player/statistic/StatisticMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An attribute build of the local player.
class SaveAttributeBuildMessageHandler : public ZoneMessageHandler<SaveAttributeBuildMessageHandler, SaveAttributeBuildMessage>
{
public:
	SaveAttributeBuildMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SaveAttributeBuildMessage const & message) override;
};

#endif
