#ifndef INCLUDED_RespecSkillPointsMessageHandler_H
#define INCLUDED_RespecSkillPointsMessageHandler_H

#include "shared/player/skill/SkillMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The local player's skills were respecified; the message's flag is not used.
class RespecSkillPointsMessageHandler : public ZoneMessageHandler<RespecSkillPointsMessageHandler, RespecSkillPointsMessage>
{
public:
	RespecSkillPointsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, RespecSkillPointsMessage const & message) override;
};

#endif
