/*
 * Keeps its own copy of the layout, fixed for life; derived buffers may change the count.
 */
#include "shared/graphics/HardwareVertexBuffer.h"

HardwareVertexBuffer::HardwareVertexBuffer(VertexBufferFormat const & format, int const numberOfVertices) :
	m_numberOfVertices(numberOfVertices),
	m_format(format)
{
}

HardwareVertexBuffer::~HardwareVertexBuffer() = default;
