#ifndef INCLUDED_PlainLoads_H
#define INCLUDED_PlainLoads_H

#include "shared/core/Types.h"

#include <cstring>

// The plain loads the reading benchmarks' references take their fields with from IFF bytes:
// integers little-endian, floats big-endian, as the encoding keeps them.
namespace PlainLoads
{
	inline uint32 loadLittleEndian32(uint8 const * const bytes)
	{
		return static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8) | (static_cast<uint32>(bytes[2]) << 16) | (static_cast<uint32>(bytes[3]) << 24);
	}

	inline float loadBigEndianFloat(uint8 const * const bytes)
	{
		uint32 const bits = (static_cast<uint32>(bytes[0]) << 24) | (static_cast<uint32>(bytes[1]) << 16) | (static_cast<uint32>(bytes[2]) << 8) | static_cast<uint32>(bytes[3]);
		float value;
		memcpy(&value, &bits, sizeof(value));
		return value;
	}
}

#endif
