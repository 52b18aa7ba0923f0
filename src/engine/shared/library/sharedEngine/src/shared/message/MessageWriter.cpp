/*
 * Turns each primitive into bytes and hands them to the derived class's write in a single call.
 * Integers and bools go out little-endian through writeLittleEndian, floats go out with their bit
 * pattern byte-swapped first, and strings go out as a two-byte little-endian length followed by
 * the text. A CrcString travels as its plain string.
 */
#include "shared/message/MessageWriter.h"

#include "shared/core/CrcString.h"

#include <cstring>
#include <vector>

MessageWriter::~MessageWriter() = default;

// Emits the low width bytes of value, least significant first, so width must be at most 8. For
// 0x1234 at width 2 the bytes are 34 12.
void MessageWriter::writeLittleEndian(uint64 value, size_t const width)
{
	unsigned char bytes[8];
	for (size_t i = 0; i < width; ++i, value >>= 8)
		bytes[i] = static_cast<unsigned char>(value);
	write(bytes, width);
}

MessageWriter & MessageWriter::operator<<(uint8 const value)
{
	writeLittleEndian(value, 1);
	return *this;
}

MessageWriter & MessageWriter::operator<<(uint16 const value)
{
	writeLittleEndian(value, 2);
	return *this;
}

MessageWriter & MessageWriter::operator<<(uint32 const value)
{
	writeLittleEndian(value, 4);
	return *this;
}

MessageWriter & MessageWriter::operator<<(uint64 const value)
{
	writeLittleEndian(value, 8);
	return *this;
}

// Signed values go through the unsigned type of the same width, so -1 as int16 becomes 0xffff and
// is written as ff ff.
MessageWriter & MessageWriter::operator<<(int8 const value)
{
	writeLittleEndian(static_cast<uint8>(value), 1);
	return *this;
}

MessageWriter & MessageWriter::operator<<(int16 const value)
{
	writeLittleEndian(static_cast<uint16>(value), 2);
	return *this;
}

MessageWriter & MessageWriter::operator<<(int32 const value)
{
	writeLittleEndian(static_cast<uint32>(value), 4);
	return *this;
}

MessageWriter & MessageWriter::operator<<(int64 const value)
{
	writeLittleEndian(static_cast<uint64>(value), 8);
	return *this;
}

MessageWriter & MessageWriter::operator<<(float const value)
{
	// Most significant byte first, the reverse of the integers.
	uint32 bits;
	memcpy(&bits, &value, sizeof(bits));
	// Swapping before the little-endian write puts the most significant byte first: 1.0f, whose
	// bits are 0x3f800000, goes out as 3f 80 00 00.
	writeLittleEndian(__builtin_bswap32(bits), 4);
	return *this;
}

MessageWriter & MessageWriter::operator<<(std::string const & value)
{
	// A text of 70000 bytes is announced as 4464, and only its first 4464 bytes are copied, so the
	// length always matches the bytes that follow.
	uint16 const length = static_cast<uint16>(value.size());
	// One write for the whole value.
	std::vector<unsigned char> bytes(2u + length);
	bytes[0] = static_cast<unsigned char>(length);
	bytes[1] = static_cast<unsigned char>(length >> 8);
	if (length > 0)
		memcpy(bytes.data() + 2, value.data(), length);
	write(bytes.data(), bytes.size());
	return *this;
}

MessageWriter & MessageWriter::operator<<(CrcString const & value)
{
	return *this << value.getStdString();
}

MessageWriter & MessageWriter::operator<<(bool const value)
{
	writeLittleEndian(value ? 1 : 0, 1);
	return *this;
}
