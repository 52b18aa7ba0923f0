#ifndef INCLUDED_ScheduleLocalNotificationMessageHandler_H
#define INCLUDED_ScheduleLocalNotificationMessageHandler_H

#include "shared/message/StoreMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A notification for the device to show later, while the game is in the background: handed
// to the platform bridge, which keeps one per id (an empty text cancels that id's).
class ScheduleLocalNotificationMessageHandler : public ZoneMessageHandler<ScheduleLocalNotificationMessageHandler, ScheduleLocalNotificationMessage>
{
public:
	ScheduleLocalNotificationMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ScheduleLocalNotificationMessage const & message) override;
};

#endif
