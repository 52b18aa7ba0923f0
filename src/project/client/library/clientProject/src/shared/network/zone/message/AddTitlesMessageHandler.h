/*
 * Declares the zone handler for AddTitlesMessage on ZoneMessageHandler's typed base.
 */
#ifndef INCLUDED_AddTitlesMessageHandler_H
#define INCLUDED_AddTitlesMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Titles granted to a known object.
class AddTitlesMessageHandler : public ZoneMessageHandler<AddTitlesMessageHandler, AddTitlesMessage>
{
public:
	AddTitlesMessageHandler();

protected:
	// Called only with a message the base has read whole.
	void handleMessage(NetworkConnection & connection, AddTitlesMessage const & message) override;
};

#endif
