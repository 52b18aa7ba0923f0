#ifndef INCLUDED_CapturingRenderer_H
#define INCLUDED_CapturingRenderer_H

#include "clientTestSupport/RecordingRenderer.h"

#include "shared/graphics/VertexBufferFormat.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"

#include <vector>

// A recording renderer that also keeps what each lock of a discardable buffer held when it
// was unlocked, in order: the vertices with their format, and the indices. Tests of code that
// writes its own geometry (text, lines, debug shapes) read them back.
class CapturingRenderer : public RecordingRenderer
{
public:
	struct Vertices
	{
		VertexBufferFormat format;
		std::vector<uint8> bytes;

		int getCount() const;
		Vector getPosition(int vertex) const;
		// Colour 0 as 0xAARRGGBB.
		uint32 getColor(int vertex) const;
		// Set 0's first two coordinates, stored as 16-bit values × 4096.
		Vector2d getTextureCoordinates(int vertex) const;
	};

	CapturingRenderer(int width, int height, bool fixedFunction = true);

	std::vector<Vertices> const & getVertexLocks() const { return m_locks->vertices; }
	std::vector<std::vector<uint16>> const & getIndexLocks() const { return m_locks->indices; }
	void clearLocks();

	std::shared_ptr<Graphics::DiscardableIndexBufferData> createDiscardableIndexBufferData(DiscardableIndexBuffer & owner) override;
	std::shared_ptr<Graphics::DiscardableVertexBufferData> createDiscardableVertexBufferData(DiscardableVertexBuffer & owner) override;

private:
	class IndexData;
	class VertexData;

	struct Locks
	{
		std::vector<Vertices> vertices;
		std::vector<std::vector<uint16>> indices;
	};

	// Buffers may outlive the renderer; theirs then capture nothing.
	std::shared_ptr<Locks> const m_locks;
};

#endif
