#ifndef INCLUDED_ApplyHealthHealMessageHandler_H
#define INCLUDED_ApplyHealthHealMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A heal of a known object: what it adds below the maximum health floats over the object with
// its effect, then the heal event carries the full amount.
class ApplyHealthHealMessageHandler : public ZoneMessageHandler<ApplyHealthHealMessageHandler, ApplyHealthHealMessage>
{
public:
	ApplyHealthHealMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ApplyHealthHealMessage const & message) override;
};

#endif
