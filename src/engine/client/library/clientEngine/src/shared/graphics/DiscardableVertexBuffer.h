#ifndef INCLUDED_DiscardableVertexBuffer_H
#define INCLUDED_DiscardableVertexBuffer_H

#include "shared/graphics/Graphics.h"
#include "shared/graphics/HardwareVertexBuffer.h"

#include <memory>

class VertexBufferWriteStream;

// A vertex buffer refilled for each draw of changing geometry, one per vertex layout: fetch
// makes the buffer of a layout on first use and keeps it, by the format's key, until the exit
// chain empties the registry. A lock sets the buffer's count to the locked vertices, so the
// next draw uses exactly those; callers lock from vertex 0. Its limit is the renderer's;
// without a renderer it holds nothing and every lock is fatal.
class DiscardableVertexBuffer : public HardwareVertexBuffer
{
public:
	// The exit chain empties the registry under "DiscardableVertexBuffer".
	static void install();
	static std::shared_ptr<DiscardableVertexBuffer> fetch(VertexBufferFormat const & format);
	static int getNumberOfBuffers();
	// Bytes held by the renderer now, over every buffer.
	static int getTotalSize();

	// With 0 vertices; fetch makes the ones the client draws from.
	explicit DiscardableVertexBuffer(VertexBufferFormat const & format);
	~DiscardableVertexBuffer() override;

	// The most one lock may take; 0 without a renderer.
	int getMaximumNumberOfVertices() const;
	// Fatal for 0 vertices or beyond the renderer's maximum.
	VertexBufferWriteStream lock(int first, int count);
	void unlock();
	void select() const override;

private:
	static void remove();

	std::shared_ptr<Graphics::DiscardableVertexBufferData> const m_data;
};

#endif
