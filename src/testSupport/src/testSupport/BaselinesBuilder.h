#ifndef INCLUDED_BaselinesBuilder_H
#define INCLUDED_BaselinesBuilder_H

#include "testSupport/WireBytes.h"

#include <cstdint>
#include <string>

// The baselines of one object written out by hand for tests: for each taking-part property
// in order, its data, framed (when fencing is on) by the property id, the CRC-32C of its
// class name, in front and the end fence 0xFEDCBA98 behind, all little-endian. Shares no
// code with the client's readers.
class BaselinesBuilder
{
public:
	static uint32_t const cms_endFence = 0xFEDCBA98u;

	// The id of a property class: CRC-32C of its name, computed bit by bit.
	static uint32_t propertyId(char const * className);

	explicit BaselinesBuilder(bool fencing);

	// One property's part; data are the property's own bytes (a WireBuilder's, say).
	BaselinesBuilder & property(char const * className, std::string const & data);
	// The same with the framing given outright, for broken baselines.
	BaselinesBuilder & framedProperty(uint32_t id, std::string const & data, uint32_t fence);
	BaselinesBuilder & raw(std::string const & bytes);

	std::string const & bytes() const { return m_bytes.bytes(); }

private:
	bool const m_fencing;
	WireBuilder m_bytes;
};

#endif
