#ifndef INCLUDED_AddAchievementsMessageHandler_H
#define INCLUDED_AddAchievementsMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Achievements granted to a known object; the first one of the list plays the client-effect
// event the achievement table gives it.
class AddAchievementsMessageHandler : public ZoneMessageHandler<AddAchievementsMessageHandler, AddAchievementsMessage>
{
public:
	AddAchievementsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddAchievementsMessage const & message) override;
};

#endif
