/*
 * A CPU-side index store: lock sets the count, grows the storage when needed and opens it for
 * writing.
 */
#include "shared/graphics/SystemIndexBuffer.h"

#include "shared/graphics/BufferLock.h"
#include "shared/graphics/IndexBufferWriteStream.h"

SystemIndexBuffer::SystemIndexBuffer() :
	m_numberOfIndices(0),
	m_indices()
{
}

IndexBufferWriteStream SystemIndexBuffer::lock(int const count)
{
	BufferLock::checkCount("SystemIndexBuffer", "indices", count);
	m_numberOfIndices = count;
	// Storage only grows. Locking 3 after 10 keeps 10 slots but sets the count to 3, so only the
	// first 3 of getData are current.
	if (m_indices.size() < static_cast<size_t>(count))
		m_indices.resize(static_cast<size_t>(count));
	return IndexBufferWriteStream(m_indices.data(), count * 2);
}
