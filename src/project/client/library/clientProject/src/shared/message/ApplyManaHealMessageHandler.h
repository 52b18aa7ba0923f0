#ifndef INCLUDED_ApplyManaHealMessageHandler_H
#define INCLUDED_ApplyManaHealMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Mana restored to a known object, shown as a health heal is but without an effect.
class ApplyManaHealMessageHandler : public ZoneMessageHandler<ApplyManaHealMessageHandler, ApplyManaHealMessage>
{
public:
	ApplyManaHealMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ApplyManaHealMessage const & message) override;
};

#endif
