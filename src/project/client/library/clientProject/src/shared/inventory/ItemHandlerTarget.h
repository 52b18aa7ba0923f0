#ifndef INCLUDED_ItemHandlerTarget_H
#define INCLUDED_ItemHandlerTarget_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>

class NetworkConnection;
class Object;

// What an item handler acts on: the session, the object of the network id, which must have an
// inventory property (one without ends the handler as an unknown object does), and whether it
// is the local player.
struct ItemHandlerTarget
{
	// False when the session, the object or its inventory is missing.
	bool find(NetworkConnection & connection, uint32 objectId);

	EventContextOwner * session = nullptr;
	std::shared_ptr<Object> object;
	bool isPlayer = false;
};

#endif
