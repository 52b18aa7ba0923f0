#include "testSupport/BaselinesBuilder.h"

#include "testSupport/WireBytes.h"

uint32_t BaselinesBuilder::propertyId(char const * const className)
{
	// Property ids and message type ids are the same hash of a name.
	return wireTypeId(className);
}

BaselinesBuilder::BaselinesBuilder(bool const fencing) :
	m_fencing(fencing),
	m_bytes()
{
}

BaselinesBuilder & BaselinesBuilder::property(char const * const className, std::string const & data)
{
	if (!m_fencing)
		return raw(data);
	return framedProperty(propertyId(className), data, cms_endFence);
}

BaselinesBuilder & BaselinesBuilder::framedProperty(uint32_t const id, std::string const & data, uint32_t const fence)
{
	u32(id);
	m_bytes += data;
	u32(fence);
	return *this;
}

BaselinesBuilder & BaselinesBuilder::raw(std::string const & bytes)
{
	m_bytes += bytes;
	return *this;
}

void BaselinesBuilder::u32(uint32_t const value)
{
	for (int shift = 0; shift < 32; shift += 8)
		m_bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
}
