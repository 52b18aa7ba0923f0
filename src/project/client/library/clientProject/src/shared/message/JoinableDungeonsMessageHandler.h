#ifndef INCLUDED_JoinableDungeonsMessageHandler_H
#define INCLUDED_JoinableDungeonsMessageHandler_H

#include "shared/message/DungeonMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The lobby's list of joinable games; it travels under the request's wire name,
// "GetJoinableDungeons".
class JoinableDungeonsMessageHandler : public ZoneMessageHandler<JoinableDungeonsMessageHandler, JoinableDungeonsMessage>
{
public:
	JoinableDungeonsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, JoinableDungeonsMessage const & message) override;
};

#endif
