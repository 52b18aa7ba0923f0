/*
 * Gathers batchable shader primitives into batches that share a vertex layout, an equivalent
 * static shader and a colour, then draws each batch with one fill of the shared discardable
 * buffers and one indexed draw per pass. addPrimitive puts each primitive into the first batch of
 * a caller-owned list that accepts it, or into a batch taken from the spare list or the block
 * pool. drawAndClear draws the list in order and returns each batch that only the list holds to
 * the spare list. install must run first: it creates the pool and the spare list, and the exit
 * chain frees both in remove.
 */
#include "shared/graphics/ShaderPrimitiveBatcher.h"

#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Transform.h"
#include "shared/memory/MemoryBlockManager.h"

#include <algorithm>

namespace ShaderPrimitiveBatcherNamespace
{
	char const * const cms_section = "ClientEngine/ShaderPrimitiveBatcher";
	char const * const cms_poolName = "ShaderPrimitiveBatcher::Batch";
	// Blocks of sizeof(Batch) that the pool allocates per chunk.
	int const cms_batchesPerChunk = 128;

	// These defaults are replaced by the configuration values when install runs.
	int ms_maximumVertexBufferSize = 250000;
	int ms_maximumIndices = 16384;
	MemoryBlockManager * ms_pool = nullptr;
	// Drawn batches that nobody else held, empty, for the next draws to take.
	std::vector<std::shared_ptr<ShaderPrimitiveBatcher::Batch>> * ms_spareBatches = nullptr;

	FloatArgb const cms_opaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
	// Batched geometry under the geometry-info switch: dark grey under the hotspot shader.
	PackedArgb const cms_geometryInfoColor(255, 16, 16, 16);

	// A vertex size of zero or less gives 0, and then accepts refuses every primitive, so each
	// primitive gets a batch of its own. Example: 250000 bytes over 32-byte vertices is 7812
	// vertices; over 2-byte vertices it is 125000, which is capped at 65536.
	int computeMaximumVertices(VertexBufferFormat const & format)
	{
		int const vertexSize = format.getVertexSize();
		if (vertexSize <= 0)
			return 0;
		return std::min(ms_maximumVertexBufferSize / vertexSize, ShaderPrimitiveBatcher::cms_maximumBatchVertices);
	}

	// Deleter for the shared_ptr that makeBatch returns: runs the destructor by hand and then
	// gives the block back to the pool.
	void releaseBatch(ShaderPrimitiveBatcher::Batch * const batch)
	{
		FATAL(!ms_pool, ("not installed"));
		batch->~Batch();
		ms_pool->free(batch);
	}

	// Constructs a Batch in place in a pool block, so the shared_ptr needs the matching pool
	// deleter rather than delete.
	std::shared_ptr<ShaderPrimitiveBatcher::Batch> makeBatch(std::shared_ptr<Shader> const & shader, VertexBufferFormat const & format)
	{
		FATAL(!ms_pool, ("not installed"));
		void * const block = ms_pool->allocate();
		ShaderPrimitiveBatcher::Batch * batch = nullptr;
		try
		{
			batch = new (block) ShaderPrimitiveBatcher::Batch(shader, format);
		}
		catch (...)
		{
			// If the constructor throws, the block goes back to the pool before the exception
			// propagates.
			ms_pool->free(block);
			throw;
		}
		return std::shared_ptr<ShaderPrimitiveBatcher::Batch>(batch, &releaseBatch);
	}
}

using namespace ShaderPrimitiveBatcherNamespace;

// ======================================================================

void ShaderPrimitiveBatcher::install()
{
	FATAL(ms_pool, ("ShaderPrimitiveBatcher::install: already installed"));
	ms_maximumVertexBufferSize = ConfigFile::getKeyInt(cms_section, "maximumVertexBufferSize", 250000);
	ms_maximumIndices = ConfigFile::getKeyInt(cms_section, "maximumIndices", 16384);
	// The pool hands out raw blocks of sizeof(Batch), 128 per chunk.
	ms_pool = new MemoryBlockManager(cms_poolName, sizeof(Batch), cms_batchesPerChunk, 0);
	ms_spareBatches = new std::vector<std::shared_ptr<Batch>>;
	// remove is registered under the pool's name and runs when the exit chain runs.
	ExitChain::add(&ShaderPrimitiveBatcher::remove, cms_poolName);
}

bool ShaderPrimitiveBatcher::isInstalled()
{
	return ms_pool != nullptr;
}

void ShaderPrimitiveBatcher::remove()
{
	// The kept batches go back to the pool before it goes.
	delete ms_spareBatches;
	ms_spareBatches = nullptr;
	delete ms_pool;
	ms_pool = nullptr;
}

// First fit in list order. Only a batch with the same colour and room for the whole primitive is
// chosen.
void ShaderPrimitiveBatcher::addPrimitive(BatchList & batches, std::shared_ptr<ShaderPrimitive> const & primitive)
{
	uint64 const counts = primitive->getCounts();
	int const vertices = ShaderPrimitive::getVertexCount(counts);
	int const indices = ShaderPrimitive::getIndexCount(counts);
	// A primitive with no vertices or no indices would add nothing to a draw, so it is skipped.
	if (vertices < 1 || indices < 1)
		return;

	std::shared_ptr<Shader> const & shader = primitive->getShader();
	if (!shader)
		return;
	VertexBufferFormat const format = primitive->getVertexBufferFormat();
	FloatArgb const & color = primitive->getColor();
	for (std::shared_ptr<Batch> const & batch : batches)
		if (batch->m_color == color && batch->accepts(*shader, format, vertices, indices))
		{
			batch->take(primitive, vertices, indices);
			return;
		}
	// Reached only when no batch accepted the primitive. A new batch takes the primitive without
	// going through accepts, so an oversized primitive still gets a batch.
	FATAL(!ms_pool, ("not installed"));
	if (ms_spareBatches->empty())
		batches.push_back(makeBatch(shader, format));
	else
	{
		batches.push_back(std::move(ms_spareBatches->back()));
		ms_spareBatches->pop_back();
		// reset sets the colour back to opaque white and empties the batch, so the take below sets
		// the colour from this primitive.
		batches.back()->reset(shader, format);
	}
	batches.back()->take(primitive, vertices, indices);
}

void ShaderPrimitiveBatcher::drawAndClear(BatchList & batches, Graphics::DrawInterface & drawInterface)
{
	// Every batch is drawn before any is recycled.
	for (std::shared_ptr<Batch> const & batch : batches)
		batch->draw(drawInterface);
	// A use count of 1 means only this list holds the batch. A batch held elsewhere is only
	// dropped from the list and freed by its last holder. The null check stops recycling after
	// remove.
	for (std::shared_ptr<Batch> & batch : batches)
		if (batch.use_count() == 1 && ms_spareBatches)
		{
			// Lets go of the shader and the primitives while the vector keeps its capacity.
			batch->release();
			ms_spareBatches->push_back(std::move(batch));
		}
	batches.clear();
}

// ======================================================================

ShaderPrimitiveBatcher::Batch::Batch(std::shared_ptr<Shader> const & shader, VertexBufferFormat const & format) :
	m_shader(shader),
	m_format(format),
	m_maximumVertices(computeMaximumVertices(format)),
	m_maximumIndices(ms_maximumIndices),
	m_vertexCount(0),
	m_indexCount(0),
	m_color(cms_opaqueWhite),
	m_primitives()
{
}

// Gives a kept batch a new shader and layout and recomputes the vertex limit, because the vertex
// size can differ.
void ShaderPrimitiveBatcher::Batch::reset(std::shared_ptr<Shader> const & shader, VertexBufferFormat const & format)
{
	m_shader = shader;
	m_format = format;
	m_maximumVertices = computeMaximumVertices(format);
	m_maximumIndices = ms_maximumIndices;
	m_vertexCount = 0;
	m_indexCount = 0;
	m_color = cms_opaqueWhite;
	m_primitives.clear();
}

// Leaves the format and the limits in place; addPrimitive calls reset before the batch is used
// again.
void ShaderPrimitiveBatcher::Batch::release()
{
	m_shader.reset();
	m_vertexCount = 0;
	m_indexCount = 0;
	m_primitives.clear();
}

bool ShaderPrimitiveBatcher::Batch::accepts(Shader const & shader, VertexBufferFormat const & format, int const vertices, int const indices) const
{
	// In 64 bits: a primitive's counts come as two full 32-bit halves.
	if (static_cast<int64>(m_vertexCount) + vertices >= m_maximumVertices || static_cast<int64>(m_indexCount) + indices >= m_maximumIndices)
		return false;
	// Layouts are compared by their keys.
	if (format.getKey() != m_format.getKey())
		return false;
	// Both shaders must be static and equivalent. A non-static shader can start a batch but can
	// never share one.
	StaticShader const * const own = m_shader->asStaticShader();
	StaticShader const * const other = shader.asStaticShader();
	return own && other && own->isEquivalent(*other);
}

void ShaderPrimitiveBatcher::Batch::take(std::shared_ptr<ShaderPrimitive> const & primitive, int const vertices, int const indices)
{
	// The first primitive sets the batch colour; addPrimitive has already matched the colour of
	// any later one.
	if (m_primitives.empty())
		m_color = primitive->getColor();
	m_primitives.push_back(primitive);
	m_vertexCount += vertices;
	m_indexCount += indices;
}

// An empty batch draws nothing and locks no buffer.
void ShaderPrimitiveBatcher::Batch::draw(Graphics::DrawInterface & drawInterface) const
{
	if (m_vertexCount < 1 || m_indexCount < 1)
		return;

	// The vertices are in world space already.
	drawInterface.setObjectTransform(Transform::identity, Vector(1.0f, 1.0f, 1.0f), Vector(), AxisAlignedBox());
	// Both buffers are filled from offset 0, so each draw overwrites what the previous draw wrote.
	std::shared_ptr<DiscardableVertexBuffer> const vertexBuffer = DiscardableVertexBuffer::fetch(m_format);
	DiscardableIndexBuffer & indexBuffer = DiscardableIndexBuffer::getInstance();
	bool const geometryInfo = Graphics::isDebugRenderGeometryInfo();
	{
		// The write streams go out of scope at the end of this block, before the buffers are
		// unlocked below.
		VertexBufferWriteStream vertices = vertexBuffer->lock(0, m_vertexCount);
		IndexBufferWriteStream indices = indexBuffer.lock(0, m_indexCount);
		// Each primitive's indices are offset by the vertices written before it. Example:
		// primitives with 4 and 6 vertices get base vertices 0 and 4.
		int baseVertex = 0;
		for (std::shared_ptr<ShaderPrimitive> const & primitive : m_primitives)
		{
			primitive->writeVertices(vertices, indices, baseVertex);
			baseVertex += ShaderPrimitive::getVertexCount(primitive->getCounts());
		}
		// Under geometry info every vertex colour is overwritten once all primitives are written.
		if (geometryInfo)
			vertices.setAllColors(cms_geometryInfoColor);
	}
	vertexBuffer->unlock();
	indexBuffer.unlock();
	drawInterface.setVertexBuffer(*vertexBuffer);
	drawInterface.setIndexBuffer(indexBuffer);

	// The pass count always comes from the batch's own shader, even when the hotspot shader
	// replaces it.
	int const passes = m_shader->getEffect().getNumberOfPasses();
	for (int pass = 0; pass < passes; ++pass)
	{
		// Geometry info draws pass 0 of the hotspot shader in opaque white, once for each pass of
		// the real shader.
		if (geometryInfo)
			drawInterface.setShader(ShaderTemplateList::getGeometryHotspotShader(), 0, cms_opaqueWhite);
		else
			drawInterface.setShader(m_shader, pass, m_color);
		drawInterface.drawIndexedTriangleList(0);
	}
}
