/*
 * An index buffer whose storage is the renderer's static data object, made in the constructor.
 * lock checks the range and then opens a write stream over the memory the data object locks.
 * unlock and select pass straight to the data object, and do nothing when there is none.
 */
#include "shared/graphics/StaticIndexBuffer.h"

#include "shared/graphics/BufferLock.h"
#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/GraphicsResourceInterface.h"
#include "shared/graphics/IndexBufferWriteStream.h"

#include "shared/core/ErrorReporter.h"

StaticIndexBuffer::StaticIndexBuffer(int const numberOfIndices) :
	HardwareIndexBuffer(numberOfIndices),
	m_data(Graphics::getResourceInterface().createStaticIndexBufferData(*this))
{
}

StaticIndexBuffer::~StaticIndexBuffer() = default;

IndexBufferWriteStream StaticIndexBuffer::lock(int const first, int const count)
{
	BufferLock::checkRange("StaticIndexBuffer", "indices", first, count, getNumberOfIndices());
	FATAL(!m_data, ("StaticIndexBuffer::lock: no renderer data"));
	// The stream's size is in bytes, two per index, so locking 6 indices from any first index
	// gives a 12-byte stream.
	return IndexBufferWriteStream(m_data->lock(first, count), count * 2);
}

void StaticIndexBuffer::unlock()
{
	if (m_data)
		m_data->unlock();
}

void StaticIndexBuffer::select() const
{
	if (m_data)
		m_data->select();
}
