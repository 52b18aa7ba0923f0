#ifndef INCLUDED_IndexBufferWriteStream_H
#define INCLUDED_IndexBufferWriteStream_H

#include "shared/core/Types.h"

#include <vector>

class SystemIndexBuffer;

// Fills one lock of an index buffer with 16-bit indices, front to back. Every write is
// checked against the end before it happens: a write past the end is fatal and writes
// nothing. A stream must be left either untouched or full; one left part-way is fatal when
// it is destroyed, as it would leave stale indices to be drawn.
class IndexBufferWriteStream
{
public:
	IndexBufferWriteStream(uint16 * data, int lengthInBytes);
	// The moved-from stream checks nothing.
	IndexBufferWriteStream(IndexBufferWriteStream && other) noexcept;
	// Fatal reports reach the caller, so the check can end the program or a test.
	~IndexBufferWriteStream() noexcept(false);
	IndexBufferWriteStream(IndexBufferWriteStream const &) = delete;
	IndexBufferWriteStream & operator=(IndexBufferWriteStream const &) = delete;
	IndexBufferWriteStream & operator=(IndexBufferWriteStream &&) = delete;

	int getNumberOfIndices() const { return m_numberOfIndices; }

	void write(uint16 index);
	// Each index plus the offset, in 16 bits.
	void write(SystemIndexBuffer const & indices, int offset);
	// The first count indices of the vector, each plus the offset; fatal when it holds fewer.
	void write(std::vector<uint16> const & indices, int count, int offset);
	// Six indices per quad of four vertices from firstVertex on: v, v+1, v+2, v, v+2, v+3.
	// Vertex numbers are 16-bit: the quads run while v is below firstVertex + 4 quads in 16
	// bits.
	void writeQuads(int numberOfQuads, int firstVertex);

private:
	// Where the next count indices go; fatal, before anything is written, when they do not fit.
	uint16 * reserve(int count);

	uint16 * m_current;
	int m_numberOfIndices;
	uint16 * m_start;
	uint16 * m_end;
	int m_uncaughtExceptions;
};

inline void IndexBufferWriteStream::write(uint16 const index)
{
	*reserve(1) = index;
	++m_current;
}

#endif
