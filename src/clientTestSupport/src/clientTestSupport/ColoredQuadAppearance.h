#ifndef INCLUDED_ColoredQuadAppearance_H
#define INCLUDED_ColoredQuadAppearance_H

#include "shared/graphics/ShaderPrimitive.h"

#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include "testSupport/TestAppearances.h"

#include <memory>
#include <vector>

class Object;

// Flat-coloured quads for world pictures and benchmarks: a primitive of position and colour
// whose quads, two triangles each, are batched (written in world space into the batch) or
// drawn on their own (written in object space, drawn under the object transform), and an
// appearance that holds such primitives. The quads face an eye looking along +z (y up).
namespace ColoredQuads
{
	struct Quad
	{
		// Corners top-left, bottom-left, bottom-right, top-right as the eye sees them, the
		// face that back-face culling keeps.
		Vector corners[4];
		PackedArgb color;
	};

	// A quad from (x0, y0) to (x1, y1) at the depth z of the object's frame.
	Quad facingQuad(float x0, float y0, float x1, float y1, float z, PackedArgb const & color);
}

class ColoredQuadPrimitive : public ShaderPrimitive
{
public:
	ColoredQuadPrimitive(std::shared_ptr<Shader> const & shader, std::vector<ColoredQuads::Quad> const & quads, bool batchable = true);

	std::shared_ptr<Shader> const & getShader() const override;
	void draw(Graphics::DrawInterface & drawInterface) const override;
	bool intersect(Vector const & start, Vector const & end) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
	bool isBatchable() const override;
	VertexBufferFormat getVertexBufferFormat() const override;
	uint64 getCounts() const override;
	void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const override;

private:
	std::shared_ptr<Shader> const m_shader;
	std::vector<ColoredQuads::Quad> const m_quads;
	bool const m_batchable;
};

class ColoredQuadAppearance : public PlainTestAppearance
{
public:
	explicit ColoredQuadAppearance(Object & owner);

	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

	void addPrimitive(std::shared_ptr<ShaderPrimitive> const & primitive);

private:
	std::vector<std::shared_ptr<ShaderPrimitive>> m_primitives;
};

namespace ColoredQuads
{
	// An object at the position whose appearance draws the quads, one primitive, with the shader.
	std::shared_ptr<Object> makeObject(Vector const & position, std::shared_ptr<Shader> const & shader, std::vector<Quad> const & quads);
}

#endif
