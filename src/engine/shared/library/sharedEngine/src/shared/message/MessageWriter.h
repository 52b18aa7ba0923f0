#ifndef INCLUDED_MessageWriter_H
#define INCLUDED_MessageWriter_H

#include "shared/core/Types.h"

#include <string>

class CrcString;

// Writes the wire values of a payload. Every typed write is one call of write, so a writer
// only has to append bytes.
class MessageWriter
{
public:
	virtual ~MessageWriter();
	virtual void write(void const * data, size_t count) = 0;

	MessageWriter & operator<<(uint8 value);
	MessageWriter & operator<<(uint16 value);
	MessageWriter & operator<<(uint32 value);
	MessageWriter & operator<<(uint64 value);
	MessageWriter & operator<<(int8 value);
	MessageWriter & operator<<(int16 value);
	MessageWriter & operator<<(int32 value);
	MessageWriter & operator<<(int64 value);
	MessageWriter & operator<<(float value);
	// The length travels modulo 65536, followed by that many bytes of the text.
	MessageWriter & operator<<(std::string const & value);
	MessageWriter & operator<<(CrcString const & value);
	MessageWriter & operator<<(bool value);

private:
	void writeLittleEndian(uint64 value, size_t width);
};

#endif
