/*
 * Declares the handler that the zone table holds for AddAchievementPointsMessage.
 */
#ifndef INCLUDED_AddAchievementPointsMessageHandler_H
#define INCLUDED_AddAchievementPointsMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Achievement points added to a known object.
class AddAchievementPointsMessageHandler : public ZoneMessageHandler<AddAchievementPointsMessageHandler, AddAchievementPointsMessage>
{
public:
	// Names the handler and gives it its accept-all validator.
	AddAchievementPointsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddAchievementPointsMessage const & message) override;
};

#endif
