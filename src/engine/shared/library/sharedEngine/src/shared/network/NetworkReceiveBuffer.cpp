/*
 * Keeps held bytes between m_start and m_end in a vector that never grows. The socket reader
 * writes at getFreeSpace and then calls commit with the count it wrote. takeFrame then cuts frames
 * off the front by moving m_start.
 */
#include "shared/network/NetworkReceiveBuffer.h"

#include <cstring>

namespace NetworkReceiveBufferNamespace
{
	uint32 readUint32(unsigned char const * const bytes)
	{
		// Little-endian on any host: bytes 10 00 00 00 read as 16.
		return static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8) | (static_cast<uint32>(bytes[2]) << 16) | (static_cast<uint32>(bytes[3]) << 24);
	}
}

NetworkReceiveBuffer::NetworkReceiveBuffer(uint32 const capacity) :
	m_buffer(capacity, 0),
	m_start(0),
	m_end(0)
{
}

void NetworkReceiveBuffer::clear()
{
	m_start = 0;
	m_end = 0;
}

unsigned char * NetworkReceiveBuffer::getFreeSpace()
{
	// The only place held bytes move, which is why payload pointers from takeFrame stay valid
	// until the next call here.
	if (m_start > 0)
	{
		size_t const held = m_end - m_start;
		if (held > 0)
			memmove(m_buffer.data(), m_buffer.data() + m_start, held);
		m_start = 0;
		m_end = held;
	}
	return m_buffer.data() + m_end;
}

size_t NetworkReceiveBuffer::getFreeSize() const
{
	// Matches the room at getFreeSpace only once that call has moved the held bytes to the front.
	return m_buffer.size() - (m_end - m_start);
}

void NetworkReceiveBuffer::commit(size_t const count)
{
	size_t const room = m_buffer.size() - m_end;
	// Clamped so that an overlong count cannot push m_end past the vector.
	m_end += count < room ? count : room;
}

bool NetworkReceiveBuffer::takeFrame(Frame & frame)
{
	size_t const held = m_end - m_start;
	if (held < cms_headerSize)
		return false;
	unsigned char const * const header = m_buffer.data() + m_start;
	uint64 const length = NetworkReceiveBufferNamespace::readUint32(header);
	// held is at least 8 here, so the subtraction cannot wrap. With held 20 and length 16, 12 < 16
	// and the frame waits for more bytes.
	if (held - cms_headerSize < length)
		return false;
	frame.type = NetworkReceiveBufferNamespace::readUint32(header + 4);
	frame.payload = header + cms_headerSize;
	frame.length = static_cast<uint32>(length);
	m_start += cms_headerSize + static_cast<size_t>(length);
	// An empty buffer restarts at 0, so the next getFreeSpace has nothing to move.
	if (m_start == m_end)
		m_start = m_end = 0;
	return true;
}

bool NetworkReceiveBuffer::isFull() const
{
	return m_end - m_start == m_buffer.size();
}

size_t NetworkReceiveBuffer::getHeldSize() const
{
	return m_end - m_start;
}

uint32 NetworkReceiveBuffer::getCapacity() const
{
	return static_cast<uint32>(m_buffer.size());
}
