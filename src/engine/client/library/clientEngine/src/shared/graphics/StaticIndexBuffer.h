#ifndef INCLUDED_StaticIndexBuffer_H
#define INCLUDED_StaticIndexBuffer_H

#include "shared/graphics/Graphics.h"
#include "shared/graphics/HardwareIndexBuffer.h"

#include <memory>

class IndexBufferWriteStream;

// Indices filled once and drawn many times, such as the facade's quad indices. The renderer
// keeps them in its data object, made when the buffer is; without a renderer there is none
// and a lock is fatal.
class StaticIndexBuffer : public HardwareIndexBuffer
{
public:
	explicit StaticIndexBuffer(int numberOfIndices);
	~StaticIndexBuffer() override;

	// Fatal for 0 indices or beyond the buffer's own number.
	IndexBufferWriteStream lock(int first, int count);
	void unlock();
	void select() const override;

private:
	std::shared_ptr<Graphics::StaticIndexBufferData> const m_data;
};

#endif
