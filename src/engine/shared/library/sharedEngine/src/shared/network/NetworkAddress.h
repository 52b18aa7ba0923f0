#ifndef INCLUDED_NetworkAddress_H
#define INCLUDED_NetworkAddress_H

#include "shared/core/Types.h"

#include <array>
#include <string>

class MessageReader;
class MessageWriter;

// An IPv4 or IPv6 endpoint. IPv4 octets stand in bytes 0 to 3 in network order; the port is
// kept in host order.
class NetworkAddress
{
public:
	enum Family
	{
		F_none = 0,
		F_ipv4 = 1,
		F_ipv6 = 2
	};

	static size_t const cms_addressSize = 16;
	// On the wire: a uint32 IPv4 address and a uint16 port.
	static size_t const cms_minimumWireSize = 4 + 2;

	NetworkAddress();
	// The first octet is the most significant byte of the number.
	NetworkAddress(uint32 ipv4, uint16 port);
	NetworkAddress(unsigned char const (&ipv6)[cms_addressSize], uint16 port);
	NetworkAddress(std::array<unsigned char, cms_addressSize> const & ipv6, uint16 port);

	int32 getFamily() const;
	unsigned char const * getAddressBytes() const;
	uint16 getPort() const;
	// The IPv4 address as a number with the first octet in the most significant byte.
	uint32 getIpv4() const;

	// Dotted octets, or eight groups of four hexadecimal digits; "0.0.0.0" without a family.
	std::string getAddressText() const;
	// The address text, a colon and the port in decimal.
	std::string getText() const;

	bool operator==(NetworkAddress const & rhs) const;
	bool operator!=(NetworkAddress const & rhs) const;

private:
	unsigned char m_address[cms_addressSize];
	uint32 m_port;
	int32 m_family;
};

// On the wire only IPv4 travels: the address as a uint32 (first octet most significant) and
// a uint16 port. Reading always gives an IPv4 address.
MessageReader & operator>>(MessageReader & reader, NetworkAddress & address);
MessageWriter & operator<<(MessageWriter & writer, NetworkAddress const & address);

#endif
