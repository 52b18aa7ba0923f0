#ifndef INCLUDED_CrcTrailer_H
#define INCLUDED_CrcTrailer_H

#include "shared/core/Types.h"

namespace CrcTrailer
{
	// File::getCrc's answer for bytes already summed as they arrived, never read back: their
	// CRC, their length and their last min(length, 12) bytes, where a "CRC0" trailer sits.
	uint32 getFileCrc(uint32 calculatedCrc, int32 length, uint8 const * lastBytes);
}

#endif
