#ifndef INCLUDED_NetworkReceiveBuffer_H
#define INCLUDED_NetworkReceiveBuffer_H

#include "shared/core/Types.h"

#include <vector>

// The receive side of the framing: a buffer of fixed capacity, allocated once, that splits
// received bytes into frames (uint32 payload length, uint32 type id, payload; little-endian).
// Frames are consumed by moving an offset; the unconsumed tail moves to the front only when
// more room is asked for, so a burst of small frames costs time in proportion to its bytes.
class NetworkReceiveBuffer
{
public:
	static uint32 const cms_headerSize = 8;

	struct Frame
	{
		uint32 type;
		// Valid until the next call of getFreeSpace or clear.
		unsigned char const * payload;
		uint32 length;
	};

	explicit NetworkReceiveBuffer(uint32 capacity);

	void clear();
	// Room after the held bytes; moves the held bytes to the front first.
	unsigned char * getFreeSpace();
	size_t getFreeSize() const;
	// Counts count bytes written at getFreeSpace as held.
	void commit(size_t count);

	// Takes the next complete frame; false when the held bytes do not make one.
	bool takeFrame(Frame & frame);
	// The held bytes fill the whole buffer and still hold no complete frame.
	bool isFull() const;
	size_t getHeldSize() const;
	uint32 getCapacity() const;

private:
	std::vector<unsigned char> m_buffer;
	size_t m_start;
	size_t m_end;
};

#endif
