/*
 * A CPU-side vertex store: lock records the format and count, grows the bytes to fit them and
 * opens a stream over them.
 */
#include "shared/graphics/SystemVertexBuffer.h"

#include "shared/graphics/BufferLock.h"
#include "shared/graphics/VertexBufferWriteStream.h"

SystemVertexBuffer::SystemVertexBuffer() :
	m_format(),
	m_numberOfVertices(0),
	m_bytes()
{
}

VertexBufferWriteStream SystemVertexBuffer::lock(VertexBufferFormat const & format, int const count)
{
	BufferLock::checkCount("SystemVertexBuffer", "vertices", count);
	m_format = format;
	m_numberOfVertices = count;
	// Vertex size times count, for example 32-byte vertices times 100 gives 3200 bytes. The stream
	// covers only these bytes, even when the vector is larger from an earlier lock.
	size_t const size = static_cast<size_t>(format.getVertexSize()) * static_cast<size_t>(count);
	if (m_bytes.size() < size)
		m_bytes.resize(size);
	return VertexBufferWriteStream(m_format, m_bytes.data(), static_cast<int>(size));
}
