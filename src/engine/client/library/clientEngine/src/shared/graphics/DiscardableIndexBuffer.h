#ifndef INCLUDED_DiscardableIndexBuffer_H
#define INCLUDED_DiscardableIndexBuffer_H

#include "shared/graphics/Graphics.h"
#include "shared/graphics/HardwareIndexBuffer.h"

#include <memory>

class IndexBufferWriteStream;

// The one index buffer refilled for each draw of changing geometry. A lock sets the buffer's
// count to the locked indices, so the next draw uses exactly those; callers lock from index
// 0. Its limit is the renderer's; without a renderer it holds nothing and every lock is
// fatal.
class DiscardableIndexBuffer : public HardwareIndexBuffer
{
public:
	// Makes the instance; the exit chain releases it under "DiscardableIndexBuffer".
	static void install();
	static bool isInstalled();
	// Fatal "not installed" before install.
	static DiscardableIndexBuffer & getInstance();

	~DiscardableIndexBuffer() override;

	// Bytes held by the renderer now.
	int getSize() const;
	// Fatal for 0 indices or beyond the renderer's maximum.
	IndexBufferWriteStream lock(int first, int count);
	void unlock();
	void select() const override;

private:
	static void remove();

	DiscardableIndexBuffer();

	std::shared_ptr<Graphics::DiscardableIndexBufferData> const m_data;
};

#endif
