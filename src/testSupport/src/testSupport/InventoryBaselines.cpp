/*
 * Builds an inventory baseline byte by byte with WireBuilder. bytes writes the header and the
 * equipped list, and only for private data goes on to the other lists and the loadout names.
 * makeId makes ids the tests can tell apart.
 */
#include "testSupport/InventoryBaselines.h"

#include "testSupport/WireBytes.h"

std::string InventoryBaselines::makeId(uint32_t const number, unsigned char const marker)
{
	// For example, number 1 gives twelve marker bytes, then 00 00 00 01.
	std::string id(12, static_cast<char>(marker));
	for (int shift = 24; shift >= 0; shift -= 8)
		id += static_cast<char>((number >> shift) & 0xffu);
	return id;
}

std::string InventoryBaselines::bytes() const
{
	WireBuilder wire;
	auto const entries = [&wire](std::vector<Entry> const & items) {
		for (Entry const & item : items)
			wire.raw(item.id).u32(wireTypeId(item.templateName.c_str()));
	};
	wire.u8(privateData ? 1 : 0).u32(templateCrc);
	// The count is narrowed to one byte here and to two bytes for carried items.
	wire.u8(static_cast<uint8_t>(equipped.size()));
	entries(equipped);
	// Public data ends after the equipped items.
	if (!privateData)
		return wire.bytes();
	wire.u16(static_cast<uint16_t>(carried.size()));
	entries(carried);
	wire.u8(static_cast<uint8_t>(recoverable.size()));
	entries(recoverable);
	for (std::string const & name : loadoutNames)
		wire.str(name);
	return wire.bytes();
}
