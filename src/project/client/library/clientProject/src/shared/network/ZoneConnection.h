#ifndef INCLUDED_ZoneConnection_H
#define INCLUDED_ZoneConnection_H

#include "shared/network/GameConnection.h"

// The connection to a zone server, created and owned by the session model for the session.
// Received messages go to the zone handlers, which fire their events on the session model or
// on objects; the zone login and the account requests it sends are encrypted with the
// servers' public key.
class ZoneConnection : public GameConnection
{
public:
	// The zone handler table. The game's set-up registers its handlers here before any zone
	// connection exists; a registration keeps the first handler of an id.
	static MessageHandlerMap & getHandlerMap();

	explicit ZoneConnection(std::shared_ptr<EventContextOwner> const & owner);
	~ZoneConnection() override;

	// The zone table first, then the engine's.
	MessageHandler * findHandler(uint32 type) const override;
	// Tells the platform bridge, which does nothing with it.
	void onConnected() override;
};

#endif
