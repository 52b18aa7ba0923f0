/*
 * Only records the count; selecting belongs to derived buffers.
 */
#include "shared/graphics/HardwareIndexBuffer.h"

HardwareIndexBuffer::HardwareIndexBuffer(int const numberOfIndices) :
	m_numberOfIndices(numberOfIndices)
{
}

HardwareIndexBuffer::~HardwareIndexBuffer() = default;
