#ifndef INCLUDED_GrantExperienceMessageHandler_H
#define INCLUDED_GrantExperienceMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Experience for a known object: the grant and "+xp" over it; a level change is announced to
// the session and, for the local player, shown as a notice from the client configuration's
// level-up texts.
class GrantExperienceMessageHandler : public ZoneMessageHandler<GrantExperienceMessageHandler, GrantExperienceMessage>
{
public:
	GrantExperienceMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GrantExperienceMessage const & message) override;
};

#endif
