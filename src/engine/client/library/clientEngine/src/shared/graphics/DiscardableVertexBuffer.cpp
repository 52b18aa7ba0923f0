/*
 * Keeps one vertex buffer per vertex layout in a registry keyed by the format's key. fetch creates
 * a layout's buffer on first use, with storage from the renderer, and makes sure the exit chain
 * will empty the registry. Each lock sets the vertex count to the locked count and returns a
 * stream sized for that many vertices. The static totals walk the registry, so they cover only
 * buffers made through fetch.
 */
#include "shared/graphics/DiscardableVertexBuffer.h"

#include "shared/graphics/BufferLock.h"
#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/GraphicsResourceInterface.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CallChain.h"

#include <map>

namespace DiscardableVertexBufferNamespace
{
	// Shared pointers let a caller keep a buffer after remove clears the registry.
	typedef std::map<uint64, std::shared_ptr<DiscardableVertexBuffer>> DiscardableVertexBufferRegistry;

	DiscardableVertexBufferRegistry & getDiscardableVertexBufferRegistry()
	{
		// A function-local static is built on first use, so fetch works before any other static
		// setup.
		static DiscardableVertexBufferRegistry registry;
		return registry;
	}

	char const * const cms_discardableVertexBufferName = "DiscardableVertexBuffer";
}

using namespace DiscardableVertexBufferNamespace;

void DiscardableVertexBuffer::install()
{
	// Checking the chain first lets fetch call install on every new layout without adding remove
	// more than once.
	if (!ExitChain::isOnChain(&DiscardableVertexBuffer::remove, cms_discardableVertexBufferName))
		ExitChain::add(&DiscardableVertexBuffer::remove, cms_discardableVertexBufferName);
}

void DiscardableVertexBuffer::remove()
{
	getDiscardableVertexBufferRegistry().clear();
}

std::shared_ptr<DiscardableVertexBuffer> DiscardableVertexBuffer::fetch(VertexBufferFormat const & format)
{
	// operator[] inserts an empty pointer on a layout's first lookup; the reference is then filled
	// in place.
	std::shared_ptr<DiscardableVertexBuffer> & buffer = getDiscardableVertexBufferRegistry()[format.getKey()];
	if (!buffer)
	{
		// Each holds the renderer's data: made without the install, it still goes with the
		// exit chain, before the renderer does.
		install();
		buffer = std::make_shared<DiscardableVertexBuffer>(format);
	}
	return buffer;
}

int DiscardableVertexBuffer::getNumberOfBuffers()
{
	// One per distinct format key fetched since the last clear.
	return static_cast<int>(getDiscardableVertexBufferRegistry().size());
}

int DiscardableVertexBuffer::getTotalSize()
{
	int size = 0;
	// Adds vertex size times current vertex count per buffer: 32-byte vertices, 100 of them, give
	// 3200 bytes; buffers without renderer data add nothing.
	for (DiscardableVertexBufferRegistry::value_type const & entry : getDiscardableVertexBufferRegistry())
		if (entry.second->m_data)
			size += entry.second->getFormat().getVertexSize() * entry.second->m_data->getNumberOfVertices();
	return size;
}

// Starts at 0 vertices.
DiscardableVertexBuffer::DiscardableVertexBuffer(VertexBufferFormat const & format) :
	HardwareVertexBuffer(format, 0),
	m_data(Graphics::getResourceInterface().createDiscardableVertexBufferData(*this))
{
}

DiscardableVertexBuffer::~DiscardableVertexBuffer() = default;

int DiscardableVertexBuffer::getMaximumNumberOfVertices() const
{
	return m_data ? m_data->getMaximumNumberOfVertices() : 0;
}

VertexBufferWriteStream DiscardableVertexBuffer::lock(int const first, int const count)
{
	// With no renderer data the limit passed is 0.
	BufferLock::checkRange("DiscardableVertexBuffer", "vertices", first, count, getMaximumNumberOfVertices());
	// The count becomes the locked count, not first plus count.
	setNumberOfVertices(count);
	// The byte length is count times vertex size: 100 vertices of 32 bytes give 3200 bytes.
	return VertexBufferWriteStream(getFormat(), m_data->lock(first, count), count * getFormat().getVertexSize());
}

void DiscardableVertexBuffer::unlock()
{
	// Without renderer data, unlock and select do nothing.
	if (m_data)
		m_data->unlock();
}

void DiscardableVertexBuffer::select() const
{
	if (m_data)
		m_data->select();
}
