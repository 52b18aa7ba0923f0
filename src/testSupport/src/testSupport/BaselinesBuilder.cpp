/*
 * Appends property parts to one WireBuilder in call order. property frames its data with the id
 * and end fence only when fencing was chosen at construction. framedProperty and raw write exactly
 * what they are given.
 */
#include "testSupport/BaselinesBuilder.h"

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
	// Without fencing the data go in bare, so the class name is never hashed.
	if (!m_fencing)
		return raw(data);
	return framedProperty(propertyId(className), data, cms_endFence);
}

BaselinesBuilder & BaselinesBuilder::framedProperty(uint32_t const id, std::string const & data, uint32_t const fence)
{
	m_bytes.u32(id).raw(data).u32(fence);
	return *this;
}

BaselinesBuilder & BaselinesBuilder::raw(std::string const & bytes)
{
	m_bytes.raw(bytes);
	return *this;
}
