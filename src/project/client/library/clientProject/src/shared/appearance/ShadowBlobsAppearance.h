#ifndef INCLUDED_ShadowBlobsAppearance_H
#define INCLUDED_ShadowBlobsAppearance_H

#include "shared/appearance/Appearance.h"
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include <memory>
#include <vector>

class GraphicsWorld;
class Shader;

// The appearance of the one invisible object that draws every blob shadow of a graphics world.
// Each frame, while the "highQuality" preference is on, it lays one quad under each object of
// the world's main list that answers "GetShadowBlobQuery" with a half width above 0, flattened
// onto the ground plane at the configured shadow-blob height, and draws them all as one batch
// with its shader. A skeletal object casts only while its state animation asks for the blob.
// The quads fade with the object's height; with the shader effect "effect/e_3d_multiply.eft"
// they darken (grey towards white) rather than fade in alpha.
class ShadowBlobsAppearance : public Appearance
{
public:
	// Quads past this many in one frame are not built: their 16-bit indices would wrap.
	static int const cms_maximumBlobs = 16384;

	class LocalShaderPrimitive : public ShaderPrimitive
	{
	public:
		struct Vertex
		{
			Vector position;
			PackedArgb color;
		};

		// The world is not owned: the carrier object lives in it.
		LocalShaderPrimitive(std::shared_ptr<GraphicsWorld const> const & graphicsWorld, std::shared_ptr<Shader> const & shader);

		std::shared_ptr<Shader> const & getShader() const override;
		bool intersect(Vector const & start, Vector const & end) const override;
		bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
		bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
		bool isBatchable() const override;
		// Position, one packed colour and one set of two texture coordinates.
		VertexBufferFormat getVertexBufferFormat() const override;
		uint64 getCounts() const override;
		// Each quad's corners get the texture coordinates (0, 0), (0, 1), (1, 1), (1, 0).
		void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const override;

		// Clears the quads and builds this frame's.
		void rebuild();
		void setGraphicsWorld(std::shared_ptr<GraphicsWorld const> const & graphicsWorld);
		std::vector<Vertex> const & getVertices() const;

	private:
		std::weak_ptr<GraphicsWorld const> m_graphicsWorld;
		std::shared_ptr<Shader> const m_shader;
		std::vector<Vertex> m_vertices;
	};

	// The carrier's graphics world also follows the world's "SetGraphicsWorldEvent" on it, so
	// a carrier made before it joins the world finds the world it joins.
	ShadowBlobsAppearance(Object & carrier, std::shared_ptr<GraphicsWorld const> const & graphicsWorld, std::shared_ptr<Shader> const & shader);
	~ShadowBlobsAppearance() override;

	// Nothing is hit.
	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	// Always drawn, wherever the carrier stands.
	bool isCullable() const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	// Rebuilds the quads.
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

	LocalShaderPrimitive const & getPrimitive() const;

private:
	void onSetGraphicsWorld(std::shared_ptr<GraphicsWorld> const & graphicsWorld);

	std::shared_ptr<LocalShaderPrimitive> const m_primitive;
};

#endif
