/*
 * Common base of the particle primitives: holds a modifiable copy of the emitter template's
 * shader, the emitter's bounds as extents, a non-owning emitter pointer and the scratch vertex
 * list. Subclasses fill m_scratch in writeVertices through getCornerFactors and makeVertex, then
 * call writeQuads, which sends the scratch vertices and a quad index list to the streams. Each
 * update passes the frustum's transform to the emitter, and getCameraPoint reads it back in
 * particle space. After detachEmitter the pointer is null and the subclasses draw nothing.
 */
#include "shared/particle/RenderParticleShaderPrimitive.h"

#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleEmitterTemplate.h"

#include "shared/graphics/Frustum.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Sphere.h"

namespace RenderParticleShaderPrimitiveNamespace
{
	VertexBufferFormat const & getParticleFormat()
	{
		// Built once on first use: a position, one colour and one set of two texture coordinates.
		static VertexBufferFormat const format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);
		return format;
	}

	std::shared_ptr<Shader> makeParticleShader(ParticleEmitter const & emitter)
	{
		std::shared_ptr<ShaderTemplate const> const & shaderTemplate = emitter.getEmitterTemplate().getShaderTemplate();
		// Without a shader template the primitive has an empty shader.
		return shaderTemplate ? shaderTemplate->createModifiableShader() : std::shared_ptr<Shader>();
	}
}

using namespace RenderParticleShaderPrimitiveNamespace;

RenderParticleShaderPrimitive::RenderParticleShaderPrimitive(ParticleEmitter & emitter) :
	ShaderPrimitive(),
	m_scratch(),
	m_emitter(&emitter),
	m_shader(makeParticleShader(emitter))
{
	setBounds(emitter.getBounds());
}

RenderParticleShaderPrimitive::~RenderParticleShaderPrimitive() = default;

void RenderParticleShaderPrimitive::update(CameraView const & view, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent)
{
	ShaderPrimitive::update(view, transform_o2w, ownerExtent);
	std::shared_ptr<Frustum const> const & frustum = view.getFrustum();
	// The camera is stored on the emitter so that getCameraPoint and the sprite sort use this
	// frame's view.
	if (m_emitter && frustum)
		m_emitter->setCameraTransform(frustum->getTransform());
}

std::shared_ptr<Shader> const & RenderParticleShaderPrimitive::getShader() const
{
	return m_shader;
}

bool RenderParticleShaderPrimitive::intersect(Vector const &, Vector const &) const
{
	// Particles never take part in ray tests; each overload always reports no hit.
	return false;
}

bool RenderParticleShaderPrimitive::intersect(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool RenderParticleShaderPrimitive::intersect(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool RenderParticleShaderPrimitive::isBatchable() const
{
	return true;
}

VertexBufferFormat RenderParticleShaderPrimitive::getVertexBufferFormat() const
{
	return getParticleFormat();
}

void RenderParticleShaderPrimitive::setBounds(Sphere const & bounds)
{
	setSphereExtent(bounds);
	Vector const & centre = bounds.getCentre();
	Vector const half(bounds.getRadius(), bounds.getRadius(), bounds.getRadius());
	// A box just enclosing the sphere; for centre (1, 2, 3) and radius 2 it runs from (-1, 0, 1)
	// to (3, 4, 5).
	setBoxExtent(AxisAlignedBox(centre - half, centre + half));
}

void RenderParticleShaderPrimitive::detachEmitter()
{
	m_emitter = nullptr;
}

Vector RenderParticleShaderPrimitive::unitOrZero(Vector const & vector)
{
	float const length = vector.magnitude();
	// The length test keeps a zero vector from being divided by zero.
	return length > 0.0f ? vector / length : Vector::zero;
}

RenderParticleShaderPrimitive::CornerFactors RenderParticleShaderPrimitive::getCornerFactors(Particle const & particle, float const uSize, float const vSize)
{
	// Without tiling the quad uses the whole rectangle. With tiling the range is centred on 0.5:
	// uSize 1 and uvScaleU 0.5 give a spread of 0.25, so U runs from 0.25 to 0.75.
	CornerFactors factors{0.0f, 1.0f, 0.0f, 1.0f};
	if (particle.uvScaleUEnabled)
	{
		float const spread = 0.5f * uSize * particle.uvScaleU;
		factors.uLow = 0.5f - spread;
		factors.uHigh = 0.5f + spread;
	}
	if (particle.uvScaleVEnabled)
	{
		float const spread = 0.5f * vSize * particle.uvScaleV;
		factors.vLow = 0.5f - spread;
		factors.vHigh = 0.5f + spread;
	}
	return factors;
}

Vector RenderParticleShaderPrimitive::getCameraPoint() const
{
	// Zero when the emitter has been detached.
	return m_emitter ? m_emitter->worldToParticleSpace(m_emitter->getCameraTransform().getPosition()) : Vector::zero;
}

VertexBufferWriteStream::TexturedVertex RenderParticleShaderPrimitive::makeVertex(Rectangle2d const & rectangle, Vector const & position_w, PackedArgb const & color, float const u, float const v)
{
	// Linear between the rectangle's edges: X0 0.5, X1 1 and u 0.5 give 0.75.
	float const textureU = rectangle.getX0() + (rectangle.getX1() - rectangle.getX0()) * u;
	float const textureV = rectangle.getY0() + (rectangle.getY1() - rectangle.getY0()) * v;
	return VertexBufferWriteStream::TexturedVertex{position_w, color, textureU, textureV};
}

void RenderParticleShaderPrimitive::writeQuads(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	// The count is whatever the subclass left in m_scratch, so writeVertices has to resize and
	// fill it first; every four vertices form one quad.
	int const count = static_cast<int>(m_scratch.size());
	if (count == 0)
		return;
	VertexBufferWriteStream::TexturedVertex const * const scratch = m_scratch.data();
	// The lambda captures only the data pointer, which stays valid because m_scratch is not
	// changed during the write.
	vertices.writeTexturedVertices(count, [scratch](int const index) { return scratch[index]; });
	indices.writeQuads(count / 4, baseVertex);
}
