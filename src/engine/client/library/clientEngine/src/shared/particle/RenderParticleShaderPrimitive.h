#ifndef INCLUDED_RenderParticleShaderPrimitive_H
#define INCLUDED_RenderParticleShaderPrimitive_H

#include "shared/graphics/ShaderPrimitive.h"

#include "shared/graphics/VertexBufferWriteStream.h"

#include <memory>
#include <vector>

class Particle;
class Rectangle2d;
class ParticleEmitter;
class Sphere;

// What turns an emitter's live particles into one batch of textured, coloured quads each
// frame: the common base of the sprite, trail and beam primitives. Vertices are a position, a
// packed colour and one pair of texture coordinates, written in world space straight into the
// renderer's buffer; indices are 16-bit, so one primitive announces at most 65536 vertices and
// the particles beyond what that holds are simulated but not drawn.
//
// The shader is the emitter template's, made modifiable for this primitive alone (a modifier
// may change its alpha-test reference). The bounds are the emitter's, in particle space; each
// update with the view also hands the view's camera to the emitter. The emitter owns its
// primitive; one whose emitter has gone draws nothing.
class RenderParticleShaderPrimitive : public ShaderPrimitive
{
public:
	static constexpr int cms_maximumVertices = 65536;

	explicit RenderParticleShaderPrimitive(ParticleEmitter & emitter);
	~RenderParticleShaderPrimitive() override;

	void update(CameraView const & view, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent) override;
	std::shared_ptr<Shader> const & getShader() const override;
	bool intersect(Vector const & start, Vector const & end) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
	bool isBatchable() const override;
	VertexBufferFormat getVertexBufferFormat() const override;

	// The sphere, and the cube of its radius about its centre.
	void setBounds(Sphere const & bounds);
	// The emitter is going away.
	void detachEmitter();

	// The vector over its length; zero for a zero vector.
	static Vector unitOrZero(Vector const & vector);

protected:
	// The factors of a particle's low and high corners along U and V (0 and 1, or spread
	// about 0.5 by its tiling times the size along that direction).
	struct CornerFactors
	{
		float uLow;
		float uHigh;
		float vLow;
		float vHigh;
	};

	static CornerFactors getCornerFactors(Particle const & particle, float uSize, float vSize);

	ParticleEmitter * getEmitter() const { return m_emitter; }
	// The emitter's camera in particle space.
	Vector getCameraPoint() const;
	// A vertex of the factors (U, V) in the texture rectangle.
	static VertexBufferWriteStream::TexturedVertex makeVertex(Rectangle2d const & rectangle, Vector const & position_w, PackedArgb const & color, float u, float v);
	// The quads' vertices from the scratch list, then their indices.
	void writeQuads(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const;

	// Filled by writeVertices, kept with its room from frame to frame.
	mutable std::vector<VertexBufferWriteStream::TexturedVertex> m_scratch;

private:
	ParticleEmitter * m_emitter;
	std::shared_ptr<Shader> const m_shader;
};

#endif
