#ifndef INCLUDED_SkillRankChangedMessageHandler_H
#define INCLUDED_SkillRankChangedMessageHandler_H

#include "shared/player/skill/SkillMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The local player's new rank of a skill, named by the ".skl" file of its CRC; a CRC that no
// such file has is dropped.
class SkillRankChangedMessageHandler : public ZoneMessageHandler<SkillRankChangedMessageHandler, SkillRankChangedMessage>
{
public:
	SkillRankChangedMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SkillRankChangedMessage const & message) override;
};

#endif
