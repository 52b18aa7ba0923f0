/*
 * Declares the handler for CraftingCombineResponseMessage; the class passes itself as the base
 * template's first argument and overrides handleMessage for that message type.
 */
#ifndef INCLUDED_CraftingCombineResponseMessageHandler_H
#define INCLUDED_CraftingCombineResponseMessageHandler_H

#include "shared/message/CraftingMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Whether a combine succeeded.
class CraftingCombineResponseMessageHandler : public ZoneMessageHandler<CraftingCombineResponseMessageHandler, CraftingCombineResponseMessage>
{
public:
	CraftingCombineResponseMessageHandler();

protected:
	// The connection picks which session receives the flag.
	void handleMessage(NetworkConnection & connection, CraftingCombineResponseMessage const & message) override;
};

#endif
