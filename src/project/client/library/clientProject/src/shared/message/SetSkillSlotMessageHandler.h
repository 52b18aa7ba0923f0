#ifndef INCLUDED_SetSkillSlotMessageHandler_H
#define INCLUDED_SetSkillSlotMessageHandler_H

#include "shared/player/skill/SkillMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A skill placed in a slot of a known object, named by the ".skl" file of its CRC; CRC 0
// clears the slot, a CRC that no such file has is dropped.
class SetSkillSlotMessageHandler : public ZoneMessageHandler<SetSkillSlotMessageHandler, SetSkillSlotMessage>
{
public:
	SetSkillSlotMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetSkillSlotMessage const & message) override;
};

#endif
