#ifndef INCLUDED_QuesterBaselines_H
#define INCLUDED_QuesterBaselines_H

#include "testSupport/WireBytes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A quester property's baseline block written out by hand in the order the block lays it
// out: an int16 count and the available quests' int32 CRCs; an int8 count and, per active
// quest, its int32 CRC and int16 progress; the int32 CRC of the next quest (0 for none). The
// counts are those of the lists. Shares no code with the property's reader.
struct QuesterBaselines
{
	std::vector<uint32_t> available;
	std::vector<std::pair<uint32_t, int16_t>> active;
	uint32_t nextQuest = 0;

	std::string bytes() const
	{
		WireBuilder wire;
		wire.u16(static_cast<uint16_t>(available.size()));
		for (uint32_t const quest : available)
			wire.u32(quest);
		wire.u8(static_cast<uint8_t>(active.size()));
		for (std::pair<uint32_t, int16_t> const & quest : active)
			wire.u32(quest.first).u16(static_cast<uint16_t>(quest.second));
		return wire.u32(nextQuest).bytes();
	}
};

#endif
