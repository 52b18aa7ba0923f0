/*
 * Keeps one index buffer, made by install and released through the exit chain, whose storage comes
 * from the renderer's resource interface. Each lock sets the buffer's index count to the locked
 * count, and the data is then written through the returned stream. Lock, unlock and select all
 * assume 16-bit indices and a single shared instance.
 */
#include "shared/graphics/DiscardableIndexBuffer.h"

#include "shared/graphics/BufferLock.h"
#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/GraphicsResourceInterface.h"
#include "shared/graphics/IndexBufferWriteStream.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"

namespace DiscardableIndexBufferNamespace
{
	// Null before install and after remove; getInstance relies on this.
	DiscardableIndexBuffer * ms_discardableIndexBuffer = nullptr;
}

using namespace DiscardableIndexBufferNamespace;

void DiscardableIndexBuffer::install()
{
	// A second install is fatal rather than leaking the first instance.
	FATAL(ms_discardableIndexBuffer, ("DiscardableIndexBuffer::install: already installed"));
	ms_discardableIndexBuffer = new DiscardableIndexBuffer;
	ExitChain::add(&DiscardableIndexBuffer::remove, "DiscardableIndexBuffer");
}

void DiscardableIndexBuffer::remove()
{
	delete ms_discardableIndexBuffer;
	ms_discardableIndexBuffer = nullptr;
}

bool DiscardableIndexBuffer::isInstalled()
{
	return ms_discardableIndexBuffer != nullptr;
}

DiscardableIndexBuffer & DiscardableIndexBuffer::getInstance()
{
	FATAL(!ms_discardableIndexBuffer, ("not installed"));
	return *ms_discardableIndexBuffer;
}

// Starts at 0 indices; m_data may be null when the renderer supplies nothing.
DiscardableIndexBuffer::DiscardableIndexBuffer() :
	HardwareIndexBuffer(0),
	m_data(Graphics::getResourceInterface().createDiscardableIndexBufferData(*this))
{
}

DiscardableIndexBuffer::~DiscardableIndexBuffer() = default;

int DiscardableIndexBuffer::getSize() const
{
	// Two bytes per index: 300 indices report 600 bytes.
	return m_data ? m_data->getNumberOfIndices() * 2 : 0;
}

IndexBufferWriteStream DiscardableIndexBuffer::lock(int const first, int const count)
{
	// A null m_data is given a limit of 0, so the range check sees no room at all.
	BufferLock::checkRange("DiscardableIndexBuffer", "indices", first, count, m_data ? m_data->getMaximumNumberOfIndices() : 0);
	// The count becomes the locked count, not first plus count.
	setNumberOfIndices(count);
	// lock(0, 300) gives a stream of 600 bytes.
	return IndexBufferWriteStream(m_data->lock(first, count), count * 2);
}

void DiscardableIndexBuffer::unlock()
{
	// Without renderer data, unlock and select do nothing.
	if (m_data)
		m_data->unlock();
}

void DiscardableIndexBuffer::select() const
{
	if (m_data)
		m_data->select();
}
