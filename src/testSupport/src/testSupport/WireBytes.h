#ifndef INCLUDED_WireBytes_H
#define INCLUDED_WireBytes_H

#include <cstdint>
#include <string>

// The protocol's byte layout written out again for test peers, sharing no code with the
// client: little-endian integers, floats most significant byte first, strings as a 16-bit
// length and the bytes, frames as payload length, type id and payload.

// Builds a payload field by field.
class WireBuilder
{
public:
	WireBuilder & u8(uint8_t value);
	WireBuilder & u16(uint16_t value);
	WireBuilder & u32(uint32_t value);
	WireBuilder & u64(uint64_t value);
	// The low width bytes of the value, least significant first.
	WireBuilder & littleEndian(uint64_t value, size_t width);
	WireBuilder & f32(float value);
	WireBuilder & str(std::string const & text);
	WireBuilder & raw(std::string const & bytes);

	std::string const & bytes() const { return m_bytes; }

private:
	std::string m_bytes;
};

// Reads a payload field by field; a read past the end yields 0 and clears ok.
class WireParser
{
public:
	explicit WireParser(std::string const & bytes);

	uint8_t u8();
	uint16_t u16();
	uint32_t u32();
	uint64_t u64();
	float f32();
	std::string str();
	// The next count bytes as they are.
	std::string raw(size_t count);

	size_t remaining() const { return m_bytes.size() - m_offset; }
	bool ok() const { return m_ok; }

private:
	uint64_t littleEndian(size_t width);

	std::string m_bytes;
	size_t m_offset = 0;
	bool m_ok = true;
};

// The type id of a wire name: CRC-32C, reflected, initial value 0, no final inversion,
// computed bit by bit.
uint32_t wireTypeId(char const * wireName);

struct WireFrame
{
	uint32_t type = 0;
	std::string payload;
};

std::string encodeWireFrame(uint32_t type, std::string const & payload);

// Splits a byte stream into frames.
class WireFrameDecoder
{
public:
	void append(std::string const & bytes);
	bool next(WireFrame & frame);
	size_t buffered() const { return m_bytes.size(); }

private:
	std::string m_bytes;
};

#endif
