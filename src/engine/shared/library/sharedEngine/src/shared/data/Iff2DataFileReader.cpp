/*
 * Builds an IFF reader over in-memory bytes, passing the IFF2 encoding to its base.
 */
#include "shared/data/Iff2DataFileReader.h"

Iff2DataFileReader::Iff2DataFileReader(CrcString const & fileName, std::shared_ptr<uint8 const> const & bytes, int32 const length) :
	IffDataFileReader(fileName, bytes, length, Encoding::iff2)
{
}

Iff2DataFileReader::~Iff2DataFileReader() = default;
