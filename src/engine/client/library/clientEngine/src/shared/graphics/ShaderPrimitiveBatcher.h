#ifndef INCLUDED_ShaderPrimitiveBatcher_H
#define INCLUDED_ShaderPrimitiveBatcher_H

#include "shared/graphics/Graphics.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/math/FloatArgb.h"

#include <memory>
#include <vector>

class ShaderPrimitive;

// Merges batchable primitives of one vertex layout and equivalent static shaders into one
// lock of the shared discardable buffers and one draw per pass. A batch stays below
// "maximumVertexBufferSize" bytes of vertices and "maximumIndices" indices (section
// "ClientEngine/ShaderPrimitiveBatcher", read at install), and below 65536 vertices whatever
// the configuration says, so its 16-bit indices never wrap; a primitive that alone exceeds
// them still gets a batch of its own. A batch holds primitives of one colour multiplier and
// draws with it, so that tinted primitives keep their tint. Batches come from a block pool and live within one draw;
// once drawn, those nobody else holds are kept, empty and with their room, for the next draws,
// so that a steady frame allocates nothing.
class ShaderPrimitiveBatcher
{
public:
	class Batch;
	typedef std::vector<std::shared_ptr<Batch>> BatchList;

	static constexpr int cms_maximumBatchVertices = 65536;

	// Reads the configuration and makes the pool; the exit chain frees it under
	// "ShaderPrimitiveBatcher::Batch".
	static void install();
	static bool isInstalled();

	// The first batch of the list that accepts the primitive takes it, else a new one at the
	// end; a primitive without vertices or without indices is left out.
	static void addPrimitive(BatchList & batches, std::shared_ptr<ShaderPrimitive> const & primitive);
	// Draws every batch, then empties the list.
	static void drawAndClear(BatchList & batches, Graphics::DrawInterface & drawInterface);

private:
	static void remove();
};

class ShaderPrimitiveBatcher::Batch
{
public:
	Batch(std::shared_ptr<Shader> const & shader, VertexBufferFormat const & format);
	Batch(Batch const &) = delete;
	Batch & operator=(Batch const &) = delete;

	// Room for the counts below both maxima, the same layout and an equivalent shader.
	bool accepts(Shader const & shader, VertexBufferFormat const & format, int vertices, int indices) const;
	void take(std::shared_ptr<ShaderPrimitive> const & primitive, int vertices, int indices);
	void draw(Graphics::DrawInterface & drawInterface) const;

	int getMaximumVertices() const { return m_maximumVertices; }
	int getMaximumIndices() const { return m_maximumIndices; }
	int getVertexCount() const { return m_vertexCount; }
	int getIndexCount() const { return m_indexCount; }
	std::vector<std::shared_ptr<ShaderPrimitive>> const & getPrimitives() const { return m_primitives; }
	// The colour multiplier of its primitives (the first one's).
	FloatArgb const & getColor() const { return m_color; }

private:
	friend class ShaderPrimitiveBatcher;

	// A kept batch starts again for another shader and layout; release lets go of what the
	// last draw held, keeping the room.
	void reset(std::shared_ptr<Shader> const & shader, VertexBufferFormat const & format);
	void release();

	std::shared_ptr<Shader> m_shader;
	VertexBufferFormat m_format;
	int m_maximumVertices;
	int m_maximumIndices;
	int m_vertexCount;
	int m_indexCount;
	FloatArgb m_color;
	std::vector<std::shared_ptr<ShaderPrimitive>> m_primitives;
};

#endif
