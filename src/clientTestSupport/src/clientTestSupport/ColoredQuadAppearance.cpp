/*
 * Keeps quads in object space and gives them to the renderer in two ways. draw fills the
 * discardable buffers with the corners as they stand, for drawing under the object's transform.
 * writeVertices moves them into world space through getTransform_o2w and writes them into a
 * batch's streams starting at baseVertex. Both paths write 4 vertices and 6 indices per quad,
 * which matches getCounts. The bounding box and sphere are computed once, in the constructor. The
 * appearance only collects primitives, hands them out, and updates each one with its render
 * extent. makeObject joins an object, an appearance and one batchable primitive.
 */
#include "clientTestSupport/ColoredQuadAppearance.h"

#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Sphere.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace ColoredQuadAppearanceNamespace
{
	VertexBufferFormat const & getFormat()
	{
		// Built once on first use and shared by every primitive, so draw and getVertexBufferFormat
		// use the same format.
		static VertexBufferFormat const format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0);
		return format;
	}

	AxisAlignedBox computeBox(std::vector<ColoredQuads::Quad> const & quads)
	{
		AxisAlignedBox box;
		for (ColoredQuads::Quad const & quad : quads)
			for (Vector const & corner : quad.corners)
				box.grow(corner);
		return box;
	}
}

using namespace ColoredQuadAppearanceNamespace;

ColoredQuads::Quad ColoredQuads::facingQuad(float const x0, float const y0, float const x1, float const y1, float const z, PackedArgb const & color)
{
	// Listed in the order y1 then y0: facingQuad(0, 0, 1, 1, …) gives corners (0,1), (0,0), (1,0)
	// and (1,1).
	return Quad{{Vector(x0, y1, z), Vector(x0, y0, z), Vector(x1, y0, z), Vector(x1, y1, z)}, color};
}

// ======================================================================

ColoredQuadPrimitive::ColoredQuadPrimitive(std::shared_ptr<Shader> const & shader, std::vector<ColoredQuads::Quad> const & quads, bool const batchable) :
	m_shader(shader),
	m_quads(quads),
	m_batchable(batchable)
{
	AxisAlignedBox const box = computeBox(quads);
	setBoxExtent(box);
	Vector const centre = box.getCentre();
	// The farthest corner from the box centre: a single quad from (0,0) to (1,1) gives the centre
	// (0.5, 0.5, z) and a radius of √0.5 ≈ 0.707.
	float radius = 0.0f;
	for (ColoredQuads::Quad const & quad : quads)
		for (Vector const & corner : quad.corners)
			radius = std::max(radius, centre.magnitudeBetween(corner));
	setSphereExtent(Sphere(centre, radius));
}

std::shared_ptr<Shader> const & ColoredQuadPrimitive::getShader() const
{
	return m_shader;
}

void ColoredQuadPrimitive::draw(Graphics::DrawInterface & drawInterface) const
{
	int const quads = static_cast<int>(m_quads.size());
	std::shared_ptr<DiscardableVertexBuffer> const vertexBuffer = DiscardableVertexBuffer::fetch(getFormat());
	DiscardableIndexBuffer & indexBuffer = DiscardableIndexBuffer::getInstance();
	{
		// Four vertices and six indices per quad: 3 quads lock 12 vertices and 18 indices. The
		// block ends the streams' lifetime before the buffers are unlocked.
		VertexBufferWriteStream vertices = vertexBuffer->lock(0, quads * 4);
		IndexBufferWriteStream indices = indexBuffer.lock(0, quads * 6);
		for (ColoredQuads::Quad const & quad : m_quads)
			for (Vector const & corner : quad.corners)
			{
				vertices.setPosition(corner);
				vertices.setColor(quad.color);
				vertices.advance();
			}
		// The base vertex is 0 because this draw fills the buffer from its start.
		indices.writeQuads(quads, 0);
	}
	vertexBuffer->unlock();
	indexBuffer.unlock();
	drawInterface.setVertexBuffer(*vertexBuffer);
	drawInterface.setIndexBuffer(indexBuffer);
	drawInterface.drawIndexedTriangleList(0);
}

bool ColoredQuadPrimitive::intersect(Vector const &, Vector const &) const
{
	// Ray tests never hit these quads.
	return false;
}

bool ColoredQuadPrimitive::intersect(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool ColoredQuadPrimitive::intersect(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool ColoredQuadPrimitive::isBatchable() const
{
	return m_batchable;
}

VertexBufferFormat ColoredQuadPrimitive::getVertexBufferFormat() const
{
	return getFormat();
}

uint64 ColoredQuadPrimitive::getCounts() const
{
	int const quads = static_cast<int>(m_quads.size());
	// The same 4 and 6 per quad that writeVertices writes.
	return makeCounts(quads * 4, quads * 6);
}

void ColoredQuadPrimitive::writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	// A batch is drawn without the object's transform, so the corners are moved into world space
	// here.
	Transform const & transform = getTransform_o2w();
	for (ColoredQuads::Quad const & quad : m_quads)
		for (Vector const & corner : quad.corners)
		{
			vertices.setPosition(transform.rotateTranslate_l2p(corner));
			vertices.setColor(quad.color);
			vertices.advance();
		}
	// Indices are offset to where this primitive's vertices start in the batch.
	indices.writeQuads(static_cast<int>(m_quads.size()), baseVertex);
}

// ======================================================================

ColoredQuadAppearance::ColoredQuadAppearance(Object & owner) :
	PlainTestAppearance(&owner),
	m_primitives()
{
}

void ColoredQuadAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const
{
	// Appends to the list rather than replacing it, and the detail-level flag is ignored.
	primitives.insert(primitives.end(), m_primitives.begin(), m_primitives.end());
}

void ColoredQuadAppearance::updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w)
{
	for (std::shared_ptr<ShaderPrimitive> const & primitive : m_primitives)
		primitive->update(view, transform_o2w, getRenderExtent());
}

void ColoredQuadAppearance::addPrimitive(std::shared_ptr<ShaderPrimitive> const & primitive)
{
	m_primitives.push_back(primitive);
}

// ======================================================================

std::shared_ptr<Object> ColoredQuads::makeObject(Vector const & position, std::shared_ptr<Shader> const & shader, std::vector<Quad> const & quads)
{
	std::shared_ptr<Object> const object(new Object);
	object->setPosition_p(position);
	std::shared_ptr<ColoredQuadAppearance> const appearance = std::make_shared<ColoredQuadAppearance>(*object);
	// Uses the default batchable setting, so the object's quads take the writeVertices path.
	appearance->addPrimitive(std::make_shared<ColoredQuadPrimitive>(shader, quads));
	object->setAppearance(appearance);
	return object;
}
