/*
 * Sends a list of network addresses through MessageContainer's list helpers, which pack and the
 * reader constructor share so the framing matches both ways.
 */
#include "shared/PatchServerAddressResponseMessage.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

PatchServerAddressResponseMessage::PatchServerAddressResponseMessage(std::vector<NetworkAddress> const & addresses) :
	m_addresses(addresses)
{
}

PatchServerAddressResponseMessage::PatchServerAddressResponseMessage(MessageReader & reader)
{
	MessageContainer::readList(reader, m_addresses);
}

void PatchServerAddressResponseMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_addresses);
}
