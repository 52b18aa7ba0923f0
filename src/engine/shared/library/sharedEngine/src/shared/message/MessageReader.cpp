#include "shared/message/MessageReader.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

#include <cstring>

MessageReader::MessageReader(char const * const name, void const * const data, size_t const dataLength) :
	m_data(static_cast<unsigned char const *>(data)),
	m_dataLength(data ? dataLength : 0),
	m_readOffset(0),
	m_name(name ? name : ""),
	m_pastEnd(false)
{
}

void MessageReader::read(void * const destination, size_t const count)
{
	if (count > m_dataLength - m_readOffset)
	{
		readPastEnd(count);
		if (destination && count > 0)
			memset(destination, 0, count);
		return;
	}
	if (count > 0)
		memcpy(destination, m_data + m_readOffset, count);
	m_readOffset += count;
}

void MessageReader::readPastEnd(size_t const count)
{
	WARNING(!m_pastEnd, ("%s: read past end of message (dataLength=%zd readOffset=%zd byteCount=%zd)", m_name, m_dataLength, m_readOffset, count));
	m_pastEnd = true;
	// Every later read of a byte or more fails too, without a further warning.
	m_readOffset = m_dataLength;
}

size_t MessageReader::getBytesRemaining() const
{
	return m_dataLength - m_readOffset;
}

size_t MessageReader::getReadOffset() const
{
	return m_readOffset;
}

size_t MessageReader::getDataLength() const
{
	return m_dataLength;
}

char const * MessageReader::getName() const
{
	return m_name;
}

bool MessageReader::hasFailed() const
{
	return m_pastEnd;
}

bool MessageReader::checkCount(uint64 const count, size_t minimumEntrySize)
{
	if (minimumEntrySize == 0)
		minimumEntrySize = 1;
	uint64 const remaining = getBytesRemaining();
	if (count <= remaining / minimumEntrySize)
		return true;
	WARNING(!m_pastEnd, ("%s: count %llu does not fit in what is left of message (dataLength=%zd readOffset=%zd entrySize=%zd)", m_name, static_cast<unsigned long long>(count), m_dataLength, m_readOffset, minimumEntrySize));
	m_pastEnd = true;
	m_readOffset = m_dataLength;
	return false;
}

bool MessageReader::hasListEntry(uint64 const index, uint64 const count, size_t const minimumEntrySize)
{
	// Past the end already: the read that ran past it has warned.
	if (index >= count || m_pastEnd)
		return false;
	size_t const size = minimumEntrySize > 0 ? minimumEntrySize : 1;
	if (getBytesRemaining() >= size)
		return true;
	WARNING(true, ("%s: list count %llu ends with the payload after %llu entries", m_name, static_cast<unsigned long long>(count), static_cast<unsigned long long>(index)));
	// A count the payload does not hold is a short message whatever its entries are, even
	// where the payload ends on an entry's boundary (a byte list always does); what is left is
	// too short for an entry, and everything after the list reads as zeros.
	m_pastEnd = true;
	m_readOffset = m_dataLength;
	return false;
}

size_t MessageReader::getListRoom(uint64 const count, size_t const minimumEntrySize) const
{
	uint64 const size = minimumEntrySize > 0 ? minimumEntrySize : 1;
	uint64 const room = (getBytesRemaining() + size - 1) / size;
	return static_cast<size_t>(count < room ? count : room);
}

uint16 MessageReader::readCount16(size_t const minimumEntrySize)
{
	uint16 count = 0;
	*this >> count;
	return checkCount(count, minimumEntrySize) ? count : 0;
}

uint32 MessageReader::readCount32(size_t const minimumEntrySize)
{
	uint32 count = 0;
	*this >> count;
	return checkCount(count, minimumEntrySize) ? count : 0;
}

uint64 MessageReader::readLittleEndian(size_t const width)
{
	unsigned char bytes[8];
	read(bytes, width);
	uint64 value = 0;
	for (size_t i = width; i > 0; --i)
		value = (value << 8) | bytes[i - 1];
	return value;
}

MessageReader & MessageReader::operator>>(uint8 & value)
{
	value = static_cast<uint8>(readLittleEndian(1));
	return *this;
}

MessageReader & MessageReader::operator>>(uint16 & value)
{
	value = static_cast<uint16>(readLittleEndian(2));
	return *this;
}

MessageReader & MessageReader::operator>>(uint32 & value)
{
	value = static_cast<uint32>(readLittleEndian(4));
	return *this;
}

MessageReader & MessageReader::operator>>(uint64 & value)
{
	value = readLittleEndian(8);
	return *this;
}

MessageReader & MessageReader::operator>>(int8 & value)
{
	value = static_cast<int8>(readLittleEndian(1));
	return *this;
}

MessageReader & MessageReader::operator>>(int16 & value)
{
	value = static_cast<int16>(readLittleEndian(2));
	return *this;
}

MessageReader & MessageReader::operator>>(int32 & value)
{
	value = static_cast<int32>(readLittleEndian(4));
	return *this;
}

MessageReader & MessageReader::operator>>(int64 & value)
{
	value = static_cast<int64>(readLittleEndian(8));
	return *this;
}

MessageReader & MessageReader::operator>>(float & value)
{
	// Floats travel most significant byte first, the reverse of the integers.
	uint32 const bits = __builtin_bswap32(static_cast<uint32>(readLittleEndian(4)));
	memcpy(&value, &bits, sizeof(value));
	return *this;
}

MessageReader & MessageReader::operator>>(std::string & value)
{
	value.clear();
	uint16 length = 0;
	*this >> length;
	if (length == 0)
		return *this;
	// Checked before anything is copied: a length beyond the payload reads as empty.
	if (length > getBytesRemaining())
	{
		readPastEnd(length);
		return *this;
	}
	unsigned char const * const text = m_data + m_readOffset;
	m_readOffset += length;
	value.reserve(length);
	// Only printable ASCII survives: control characters, 127 and every byte from 128 go.
	for (uint16 i = 0; i < length; ++i)
		if (text[i] >= 32 && text[i] != 127 && text[i] < 128)
			value.push_back(static_cast<char>(text[i]));
	return *this;
}

MessageReader & MessageReader::operator>>(CrcString & value)
{
	std::string text;
	*this >> text;
	value.set(text);
	return *this;
}

MessageReader & MessageReader::operator>>(bool & value)
{
	value = readLittleEndian(1) != 0;
	return *this;
}
