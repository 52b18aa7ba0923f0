#ifndef INCLUDED_Iff2DataFileReader_H
#define INCLUDED_Iff2DataFileReader_H

#include "shared/data/IffDataFileReader.h"

// Reads the compact binary encoding that begins with "IFF2": 8-byte block headers (a
// little-endian word whose top byte is "F" for a form and whose low 24 bits are the content
// length, then the tag); values as in IFF.
class Iff2DataFileReader : public IffDataFileReader
{
public:
	Iff2DataFileReader(CrcString const & fileName, std::shared_ptr<uint8 const> const & bytes, int32 length);
	~Iff2DataFileReader() override;
};

#endif
