/*
 * Writes and reads the wire layout one byte at a time. WireBuilder appends fields to a string, and
 * WireParser consumes them from its own copy using an offset and an ok flag. WireFrameDecoder
 * buffers stream bytes and cuts off one length-prefixed frame at a time. Integers go through the
 * littleEndian helpers, while floats are written with the most significant byte first.
 */
#include "testSupport/WireBytes.h"

#include <cstring>

WireBuilder & WireBuilder::u8(uint8_t const value)
{
	return littleEndian(value, 1);
}

WireBuilder & WireBuilder::u16(uint16_t const value)
{
	return littleEndian(value, 2);
}

WireBuilder & WireBuilder::u32(uint32_t const value)
{
	return littleEndian(value, 4);
}

WireBuilder & WireBuilder::u64(uint64_t const value)
{
	return littleEndian(value, 8);
}

WireBuilder & WireBuilder::littleEndian(uint64_t value, size_t const width)
{
	// Each pass emits the low byte and then shifts, so width 2 with 0x1234 gives 0x34 then 0x12.
	for (size_t i = 0; i < width; ++i, value >>= 8)
		m_bytes.push_back(static_cast<char>(value & 0xFFu));
	return *this;
}

WireBuilder & WireBuilder::f32(float const value)
{
	uint32_t bits;
	memcpy(&bits, &value, sizeof(bits));
	// Unlike the integers, the float's bits go most significant byte first, so 1.0f, with bits
	// 0x3F800000, becomes 3F 80 00 00.
	return u8(static_cast<uint8_t>(bits >> 24)).u8(static_cast<uint8_t>(bits >> 16)).u8(static_cast<uint8_t>(bits >> 8)).u8(static_cast<uint8_t>(bits));
}

WireBuilder & WireBuilder::str(std::string const & text)
{
	u16(static_cast<uint16_t>(text.size()));
	return raw(text.substr(0, 65535));
}

WireBuilder & WireBuilder::raw(std::string const & bytes)
{
	m_bytes += bytes;
	return *this;
}

WireParser::WireParser(std::string const & bytes) :
	m_bytes(bytes)
{
}

uint64_t WireParser::littleEndian(size_t const width)
{
	if (remaining() < width)
	{
		m_ok = false;
		// Jumping to the end makes every later read fail too, so one ok check after all the reads
		// is enough.
		m_offset = m_bytes.size();
		return 0;
	}
	uint64_t value = 0;
	for (size_t i = 0; i < width; ++i)
		value |= static_cast<uint64_t>(static_cast<unsigned char>(m_bytes[m_offset + i])) << (8 * i);
	m_offset += width;
	return value;
}

uint8_t WireParser::u8()
{
	return static_cast<uint8_t>(littleEndian(1));
}

uint16_t WireParser::u16()
{
	return static_cast<uint16_t>(littleEndian(2));
}

uint32_t WireParser::u32()
{
	return static_cast<uint32_t>(littleEndian(4));
}

uint64_t WireParser::u64()
{
	return littleEndian(8);
}

float WireParser::f32()
{
	uint32_t bits = 0;
	// Rebuilds the bits most significant byte first, matching WireBuilder::f32.
	for (int i = 0; i < 4; ++i)
		bits = (bits << 8) | u8();
	float value;
	memcpy(&value, &bits, sizeof(value));
	return value;
}

std::string WireParser::str()
{
	size_t const length = u16();
	return raw(length);
}

std::string WireParser::raw(size_t const count)
{
	if (remaining() < count)
	{
		m_ok = false;
		m_offset = m_bytes.size();
		return std::string();
	}
	std::string const bytes = m_bytes.substr(m_offset, count);
	m_offset += count;
	return bytes;
}

uint32_t wireTypeId(char const * const wireName)
{
	uint32_t crc = 0;
	// Reads up to the terminating zero byte, folding in each byte low bit first.
	for (unsigned char const * byte = reinterpret_cast<unsigned char const *>(wireName); *byte; ++byte)
	{
		crc ^= *byte;
		for (int bit = 0; bit < 8; ++bit)
			crc = (crc & 1u) ? (crc >> 1) ^ 0x82F63B78u : crc >> 1;
	}
	return crc;
}

std::string encodeWireFrame(uint32_t const type, std::string const & payload)
{
	return WireBuilder().u32(static_cast<uint32_t>(payload.size())).u32(type).raw(payload).bytes();
}

void WireFrameDecoder::append(std::string const & bytes)
{
	m_bytes += bytes;
}

bool WireFrameDecoder::next(WireFrame & frame)
{
	if (m_bytes.size() < 8)
		return false;
	WireParser header(m_bytes.substr(0, 8));
	uint64_t const length = header.u32();
	// The size check above keeps this subtraction from wrapping; an incomplete frame stays
	// buffered, and next returns false until append supplies the rest.
	if (m_bytes.size() - 8 < length)
		return false;
	frame.type = header.u32();
	frame.payload = m_bytes.substr(8, static_cast<size_t>(length));
	// Drops the consumed header and payload so the next call starts at the following frame.
	m_bytes.erase(0, 8 + static_cast<size_t>(length));
	return true;
}
