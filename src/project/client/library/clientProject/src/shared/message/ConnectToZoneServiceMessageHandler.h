#ifndef INCLUDED_ConnectToZoneServiceMessageHandler_H
#define INCLUDED_ConnectToZoneServiceMessageHandler_H

#include "shared/ConnectToZoneServiceMessage.h"
#include "shared/network/ZoneMessageHandler.h"

// The zone servers to connect to, sent by the login server after the cluster choice and by a
// zone server for a transfer: the addresses, rewritten for the receiving connection's address
// prefix, go out with "ConnectToZoneServiceEvent" on its owner. Both connections' owner is
// the session context, so one subscription hears either.
class ConnectToZoneServiceMessageHandler : public ZoneMessageHandler<ConnectToZoneServiceMessageHandler, ConnectToZoneServiceMessage>
{
public:
	ConnectToZoneServiceMessageHandler();

	// Into the zone table, then the login connection's.
	static bool install();

protected:
	void handleMessage(NetworkConnection & connection, ConnectToZoneServiceMessage const & message) override;
};

#endif
