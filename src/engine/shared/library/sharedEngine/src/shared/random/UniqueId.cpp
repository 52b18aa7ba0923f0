/*
 * Makes, parses, prints and compares 16-byte identifiers held as a plain byte array. create fills
 * the bytes from the system source and stamps the version and variant bits. The text constructor
 * reads hex digits into the bytes, and getString prints them in dashed groups. The comparisons run
 * memcmp over all 16 bytes.
 */
#include "shared/random/UniqueId.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/random/SystemRandom.h"

#include <cstring>

namespace UniqueIdNamespace
{
	// The value of one hexadecimal digit of either case; -1 marks any other character, which the
	// parser then skips.
	int hexDigitValue(char const c)
	{
		if (c >= '0' && c <= '9')
			return c - '0';
		if (c >= 'a' && c <= 'f')
			return c - 'a' + 10;
		if (c >= 'A' && c <= 'F')
			return c - 'A' + 10;
		return -1;
	}
}

using namespace UniqueIdNamespace;

constinit UniqueId const UniqueId::cms_invalid;

UniqueId UniqueId::create()
{
	UniqueId id;
	// When the fill fails, the buffer comes back zeroed and no bits are stamped, so the all-zero
	// id trips the fatal check below.
	if (SystemRandom::fill(id.m_bytes, sizeof(id.m_bytes)))
	{
		// Version 4 (random) in the high half of byte 6, the RFC 4122 variant in byte 8.
		id.m_bytes[6] = static_cast<uint8>((id.m_bytes[6] & 0x0f) | 0x40);
		id.m_bytes[8] = static_cast<uint8>((id.m_bytes[8] & 0x3f) | 0x80);
	}
	FATAL(!id.isValid(), ("UniqueId::create generated invalid id"));
	return id;
}

UniqueId UniqueId::fromBytes(uint8 const (&bytes)[cms_size])
{
	UniqueId id;
	memcpy(id.m_bytes, bytes, sizeof(id.m_bytes));
	return id;
}

UniqueId::UniqueId(std::string const & text) :
	m_bytes()
{
	int index = 0;
	int digits = 0;
	for (char const c : text)
	{
		if (index >= cms_size)
			break;
		int const value = hexDigitValue(c);
		if (value < 0)
			continue;
		// High half first; a lone last digit stays the high half of its byte.
		m_bytes[index] = static_cast<uint8>(m_bytes[index] | (digits == 0 ? value << 4 : value));
		// Example: "a1b" gives byte 0 = 0xa1 and byte 1 = 0xb0, and the remaining bytes stay 0.
		if (++digits == 2)
		{
			digits = 0;
			++index;
		}
	}
}

bool UniqueId::isValid() const
{
	for (uint8 const byte : m_bytes)
		if (byte != 0)
			return true;
	return false;
}

uint8 const * UniqueId::getBytes() const
{
	return m_bytes;
}

std::string UniqueId::getString(bool const withBraces) const
{
	// Groups of 4, 2, 2, 2 and 6 bytes.
	static int const cms_groupEnds[] = {4, 6, 8, 10, cms_size};
	std::string text;
	// 38 characters hold 32 hex digits, four dashes and two braces.
	text.reserve(38);
	if (withBraces)
		text += '{';
	int start = 0;
	for (int const end : cms_groupEnds)
	{
		if (start != 0)
			text += '-';
		text += StringUtilities::toHex(m_bytes + start, static_cast<size_t>(end - start));
		start = end;
	}
	if (withBraces)
		text += '}';
	return text;
}

bool UniqueId::operator<(UniqueId const & rhs) const
{
	return memcmp(m_bytes, rhs.m_bytes, sizeof(m_bytes)) < 0;
}

bool UniqueId::operator==(UniqueId const & rhs) const
{
	return memcmp(m_bytes, rhs.m_bytes, sizeof(m_bytes)) == 0;
}

bool UniqueId::operator!=(UniqueId const & rhs) const
{
	return !(*this == rhs);
}
