/*
 * Declares a message built either from an address vector it copies or from a reader, with the
 * addresses exposed only as a const reference.
 */
#ifndef INCLUDED_ConnectToZoneServiceMessage_H
#define INCLUDED_ConnectToZoneServiceMessage_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/network/NetworkAddress.h"

#include <vector>

class MessageReader;

// The zone-service addresses of the chosen cluster.
class ConnectToZoneServiceMessage : public MessageBase
{
	MESSAGE_TYPE("ConnectToZoneService")

public:
	explicit ConnectToZoneServiceMessage(std::vector<NetworkAddress> const & addresses);
	explicit ConnectToZoneServiceMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<NetworkAddress> const & getAddresses() const { return m_addresses; }

private:
	// Kept in the order given or read, which is the order pack sends.
	std::vector<NetworkAddress> m_addresses;
};

#endif
