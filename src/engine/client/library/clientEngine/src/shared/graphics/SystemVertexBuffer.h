#ifndef INCLUDED_SystemVertexBuffer_H
#define INCLUDED_SystemVertexBuffer_H

#include "shared/graphics/VertexBufferFormat.h"

#include "shared/core/Types.h"

#include <vector>

class VertexBufferWriteStream;

// Vertices kept on the CPU side, to be copied into hardware buffers. Its storage only grows.
class SystemVertexBuffer
{
public:
	SystemVertexBuffer();

	// The buffer now holds count vertices of the format, to be written through the stream;
	// fatal for 0.
	VertexBufferWriteStream lock(VertexBufferFormat const & format, int count);

	void const * getData() const { return m_bytes.data(); }
	int getDataSize() const { return m_format.getVertexSize() * m_numberOfVertices; }
	VertexBufferFormat const & getFormat() const { return m_format; }
	int getNumberOfVertices() const { return m_numberOfVertices; }

private:
	VertexBufferFormat m_format;
	int m_numberOfVertices;
	std::vector<uint8> m_bytes;
};

#endif
