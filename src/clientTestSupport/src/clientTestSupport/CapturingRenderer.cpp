/*
 * Wraps each discardable buffer's data in a subclass that remembers the range of its current lock.
 * On unlock it copies those bytes into the shared Locks, then passes the unlock on to its base.
 * Vertex copies carry the owner's format, so Vertices can decode positions, colours and texture
 * coordinates from the format's offsets. The renderer holds the Locks through a shared_ptr and
 * each buffer holds only a weak_ptr, so clearLocks and the getters see everything that every
 * buffer has captured.
 */
#include "clientTestSupport/CapturingRenderer.h"

#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/nullRenderer/NullRendererData.h"

#include <cstring>

// Keeps the raw lock, and lets the recording renderer decode it for its draws.
class CapturingRenderer::VertexData : public RecordingRenderer::RecordingVertexBufferData
{
public:
	VertexData(DiscardableVertexBuffer & owner, std::shared_ptr<Locks> const & locks, std::shared_ptr<VertexSink> const & sink) :
		RecordingRenderer::RecordingVertexBufferData(owner, sink),
		m_locks(locks)
	{
	}

	void * lock(int const first, int const count) override
	{
		// The count is kept because unlock copies exactly this many vertices, starting at the
		// pointer lock returned.
		m_count = count;
		m_data = RecordingRenderer::RecordingVertexBufferData::lock(first, count);
		return m_data;
	}

	void unlock() override
	{
		VertexBufferFormat const & format = getOwner().getFormat();
		uint8 const * const data = static_cast<uint8 const *>(m_data);
		// Fails once the renderer is gone, and then nothing is recorded.
		if (std::shared_ptr<Locks> const locks = m_locks.lock())
			locks->vertices.push_back(Vertices{format, std::vector<uint8>(data, data + static_cast<size_t>(m_count) * static_cast<size_t>(format.getVertexSize()))});
		RecordingRenderer::RecordingVertexBufferData::unlock();
	}

private:
	std::weak_ptr<Locks> const m_locks;
	void * m_data = nullptr;
	int m_count = 0;
};

class CapturingRenderer::IndexData : public NullRenderer::DiscardableIndexBufferData
{
public:
	IndexData(DiscardableIndexBuffer & owner, std::shared_ptr<Locks> const & locks) :
		NullRenderer::DiscardableIndexBufferData(owner),
		m_locks(locks)
	{
	}

	uint16 * lock(int const first, int const count) override
	{
		m_count = count;
		m_data = NullRenderer::DiscardableIndexBufferData::lock(first, count);
		return m_data;
	}

	void unlock() override
	{
		// Copies m_count indices from the pointer the base's lock returned, before that lock is
		// released.
		if (std::shared_ptr<Locks> const locks = m_locks.lock())
			locks->indices.emplace_back(m_data, m_data + m_count);
		NullRenderer::DiscardableIndexBufferData::unlock();
	}

private:
	std::weak_ptr<Locks> const m_locks;
	uint16 * m_data = nullptr;
	int m_count = 0;
};

int CapturingRenderer::Vertices::getCount() const
{
	// For example, 64 bytes of a 16-byte format give 4 vertices.
	return static_cast<int>(bytes.size()) / format.getVertexSize();
}

Vector CapturingRenderer::Vertices::getPosition(int const vertex) const
{
	float values[3];
	// Three floats at the position offset inside the vertex's record; memcpy avoids an unaligned
	// read.
	memcpy(values, bytes.data() + vertex * format.getVertexSize() + format.getPositionOffset(), sizeof(values));
	return Vector(values[0], values[1], values[2]);
}

uint32 CapturingRenderer::Vertices::getColor(int const vertex) const
{
	uint8 rgba[4];
	memcpy(rgba, bytes.data() + vertex * format.getVertexSize() + format.getColor0Offset(), sizeof(rgba));
	// Stored byte order is R, G, B, A; for example, bytes 10, 20, 30, 40 become 0x280A141E.
	return (static_cast<uint32>(rgba[3]) << 24) | (static_cast<uint32>(rgba[0]) << 16) | (static_cast<uint32>(rgba[1]) << 8) | rgba[2];
}

Vector2d CapturingRenderer::Vertices::getTextureCoordinates(int const vertex) const
{
	int16 uv[2];
	memcpy(uv, bytes.data() + vertex * format.getVertexSize() + format.getTextureCoordinateSetOffset(0), sizeof(uv));
	// A stored value of 2048 gives 0.5.
	return Vector2d(static_cast<float>(uv[0]) / 4096.0f, static_cast<float>(uv[1]) / 4096.0f);
}

CapturingRenderer::CapturingRenderer(int const width, int const height, bool const fixedFunction) :
	RecordingRenderer(width, height, fixedFunction),
	m_locks(std::make_shared<Locks>())
{
}

void CapturingRenderer::clearLocks()
{
	// Empties the vectors in place, so references from the getters stay valid.
	m_locks->vertices.clear();
	m_locks->indices.clear();
}

std::shared_ptr<Graphics::DiscardableIndexBufferData> CapturingRenderer::createDiscardableIndexBufferData(DiscardableIndexBuffer & owner)
{
	return std::make_shared<IndexData>(owner, m_locks);
}

std::shared_ptr<Graphics::DiscardableVertexBufferData> CapturingRenderer::createDiscardableVertexBufferData(DiscardableVertexBuffer & owner)
{
	// Passes on the recording renderer's sink, so draws from this buffer are still recorded.
	return std::make_shared<VertexData>(owner, m_locks, getVertexSink());
}
