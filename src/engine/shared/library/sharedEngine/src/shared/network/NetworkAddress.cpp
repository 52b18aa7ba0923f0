/*
 * Stores an address of either family in one 16-byte array beside the port and the family, so
 * copying and comparison need no branch on the family. IPv4 numbers are spread into bytes 0 to 3,
 * most significant first, and getIpv4 rebuilds them the same way. The text forms and the wire
 * operators read those same bytes.
 */
#include "shared/network/NetworkAddress.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

#include <cstdio>
#include <cstring>

// A default address has all sixteen bytes zero, port 0 and no family.
NetworkAddress::NetworkAddress() :
	m_address(),
	m_port(0),
	m_family(F_none)
{
}

NetworkAddress::NetworkAddress(uint32 const ipv4, uint16 const port) :
	m_address(),
	m_port(port),
	m_family(F_ipv4)
{
	m_address[0] = static_cast<unsigned char>(ipv4 >> 24);
	m_address[1] = static_cast<unsigned char>(ipv4 >> 16);
	m_address[2] = static_cast<unsigned char>(ipv4 >> 8);
	m_address[3] = static_cast<unsigned char>(ipv4);
}

NetworkAddress::NetworkAddress(unsigned char const (&ipv6)[cms_addressSize], uint16 const port) :
	m_address(),
	m_port(port),
	m_family(F_ipv6)
{
	memcpy(m_address, ipv6, cms_addressSize);
}

NetworkAddress::NetworkAddress(std::array<unsigned char, cms_addressSize> const & ipv6, uint16 const port) :
	m_address(),
	m_port(port),
	m_family(F_ipv6)
{
	memcpy(m_address, ipv6.data(), cms_addressSize);
}

int32 NetworkAddress::getFamily() const
{
	return m_family;
}

unsigned char const * NetworkAddress::getAddressBytes() const
{
	return m_address;
}

uint16 NetworkAddress::getPort() const
{
	return static_cast<uint16>(m_port);
}

uint32 NetworkAddress::getIpv4() const
{
	return (static_cast<uint32>(m_address[0]) << 24) | (static_cast<uint32>(m_address[1]) << 16) | (static_cast<uint32>(m_address[2]) << 8) | m_address[3];
}

std::string NetworkAddress::getAddressText() const
{
	char text[64];
	unsigned char const * const a = m_address;
	// IPv6 bytes print as two lowercase hex digits each, with no shortening of zero groups, so ::1
	// becomes 0000:0000:0000:0000:0000:0000:0000:0001.
	if (m_family == F_ipv4)
		snprintf(text, sizeof(text), "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
	else if (m_family == F_ipv6)
		snprintf(text, sizeof(text), "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x",
			a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15]);
	else
		snprintf(text, sizeof(text), "0.0.0.0");
	return text;
}

std::string NetworkAddress::getText() const
{
	return getAddressText() + ":" + std::to_string(getPort());
}

bool NetworkAddress::operator==(NetworkAddress const & rhs) const
{
	// All sixteen bytes are compared whatever the family. Every IPv4 constructor zeroes bytes 4 to
	// 15, so two equal IPv4 addresses match, while the same bytes under different families do not.
	return m_family == rhs.m_family && m_port == rhs.m_port && memcmp(m_address, rhs.m_address, cms_addressSize) == 0;
}

bool NetworkAddress::operator!=(NetworkAddress const & rhs) const
{
	return !(*this == rhs);
}

MessageReader & operator>>(MessageReader & reader, NetworkAddress & address)
{
	uint32 ipv4 = 0;
	uint16 port = 0;
	reader >> ipv4 >> port;
	// The whole object is replaced, so even an IPv6 target comes out IPv4, with bytes 4 to 15
	// zero.
	address = NetworkAddress(ipv4, port);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, NetworkAddress const & address)
{
	// Whatever the family, bytes 0 to 3 are what travels.
	return writer << address.getIpv4() << address.getPort();
}
