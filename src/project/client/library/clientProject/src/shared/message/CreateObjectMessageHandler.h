#ifndef INCLUDED_CreateObjectMessageHandler_H
#define INCLUDED_CreateObjectMessageHandler_H

#include "shared/message/CreateObjectMessage.h"
#include "shared/network/ZoneMessageHandler.h"

// An object the zone brings into the world: with its template's file name found by CRC
// ("obt"), "CreateObjectEvent" hands the session model the id, the name, the transform and
// the reader at the first baseline, from which the object's properties read theirs. An
// unknown template makes nothing; its baselines stay unread, which the base reports.
class CreateObjectMessageHandler : public ZoneMessageHandler<CreateObjectMessageHandler, CreateObjectMessage, MessageHandler>
{
public:
	CreateObjectMessageHandler();

	void handle(NetworkConnection & connection, MessageReader & reader) override;
};

#endif
