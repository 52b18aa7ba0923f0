/*
 * Sends a list of network addresses through MessageContainer's list helpers, so pack and the
 * reader constructor share the same list framing.
 */
#include "shared/ConnectToZoneServiceMessage.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

ConnectToZoneServiceMessage::ConnectToZoneServiceMessage(std::vector<NetworkAddress> const & addresses) :
	m_addresses(addresses)
{
}

ConnectToZoneServiceMessage::ConnectToZoneServiceMessage(MessageReader & reader)
{
	// The member starts empty here and is filled from the list.
	MessageContainer::readList(reader, m_addresses);
}

void ConnectToZoneServiceMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_addresses);
}
