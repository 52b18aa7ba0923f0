#ifndef INCLUDED_SystemIndexBuffer_H
#define INCLUDED_SystemIndexBuffer_H

#include "shared/core/Types.h"

#include <vector>

class IndexBufferWriteStream;

// Indices kept on the CPU side, to be copied into hardware buffers. Its storage only grows.
class SystemIndexBuffer
{
public:
	SystemIndexBuffer();

	// The buffer now holds count indices, to be written through the stream; fatal for 0.
	IndexBufferWriteStream lock(int count);

	uint16 const * getData() const { return m_indices.data(); }
	int getNumberOfIndices() const { return m_numberOfIndices; }

private:
	int m_numberOfIndices;
	std::vector<uint16> m_indices;
};

#endif
