#ifndef INCLUDED_GameNotificationMessageHandler_H
#define INCLUDED_GameNotificationMessageHandler_H

#include "shared/message/GameNotificationMessage.h"
#include "shared/network/ZoneMessageHandler.h"

// A notice of the zone server's own: its text as it came (no placeholders filled), the icon
// whose file name has the message's CRC (the icon list's default when no ".icn" file has it),
// the sound of that CRC (none for 0, or when no ".snd" file has it), a button that only
// dismisses, and no expiry. It belongs to no controller; the manager shows it.
class GameNotificationMessageHandler : public ZoneMessageHandler<GameNotificationMessageHandler, GameNotificationMessage>
{
public:
	GameNotificationMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GameNotificationMessage const & message) override;
};

#endif
