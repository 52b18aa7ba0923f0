#ifndef INCLUDED_AssetName_H
#define INCLUDED_AssetName_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

// Messages name assets (templates, vendors) by the CRC-32C of their file names; the receiver
// keeps the name, found among the files the file system knows that end in the extension.
class AssetName
{
public:
	// The name, or an empty name when no such file is known.
	static CrcString find(uint32 crc, char const * extension);
	// The same, warning "Unable to determine asset name for asset crc 0x%08x (<what>)" when
	// no such file is known.
	static CrcString findOrWarn(uint32 crc, char const * extension, char const * what);
};

#endif
