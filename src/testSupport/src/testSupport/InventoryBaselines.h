#ifndef INCLUDED_InventoryBaselines_H
#define INCLUDED_InventoryBaselines_H

#include <cstdint>
#include <string>
#include <vector>

// An inventory property's baseline block written out by hand, field by field in the order the
// block lays them out: the private flag, the inventory template's CRC (0 keeps the object's
// own), the worn items; then, when private, the carried items, the recoverable items and one
// name per loadout. An item is its 16-byte id and its template's name, sent as the CRC-32C of
// the name. Shares no code with the property's reader or writer.
struct InventoryBaselines
{
	struct Entry
	{
		std::string id;
		std::string templateName;
	};

	bool privateData = true;
	uint32_t templateCrc = 0;
	std::vector<Entry> equipped;
	std::vector<Entry> carried;
	std::vector<Entry> recoverable;
	std::vector<std::string> loadoutNames;

	// Sixteen bytes: the number, big-endian, after twelve bytes of the marker.
	static std::string makeId(uint32_t number, unsigned char marker = 0x49);

	std::string bytes() const;
};

#endif
