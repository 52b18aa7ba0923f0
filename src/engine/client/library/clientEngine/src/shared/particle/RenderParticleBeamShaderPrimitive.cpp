/*
 * Draws each particle as a flat quad running from the particle towards the emitter's target, with
 * four vertices and six indices a particle. getDrawnParticles decides the count for both getCounts
 * and writeVertices: zero with no emitter or no target, else the particle count capped at
 * cms_maximumParticles. writeVertices builds every quad in world space into the shared scratch
 * list, then writeQuads copies it out.
 */
#include "shared/particle/RenderParticleBeamShaderPrimitive.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleEmitterTemplate.h"

#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"

#include <algorithm>

RenderParticleBeamShaderPrimitive::RenderParticleBeamShaderPrimitive(ParticleEmitter & emitter) :
	RenderParticleShaderPrimitive(emitter)
{
}

RenderParticleBeamShaderPrimitive::~RenderParticleBeamShaderPrimitive() = default;

uint64 RenderParticleBeamShaderPrimitive::getCounts() const
{
	int const particles = getDrawnParticles();
	// Two triangles a quad: six indices over its four vertices.
	return makeCounts(particles * 4, particles * 6);
}

void RenderParticleBeamShaderPrimitive::writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	int const count = getDrawnParticles();
	if (count == 0)
		return;
	ParticleEmitter const & emitter = *getEmitter();
	Vector target;
	// The result is ignored because getDrawnParticles returned nonzero only when the emitter has a
	// target.
	static_cast<void>(emitter.getTargetPosition(target));
	ParticleAppearanceTemplate::ParticleEmitterTemplate const & emitterTemplate = emitter.getEmitterTemplate();
	bool const towardsCamera = emitterTemplate.getParticleOrientation() == 3;
	Rectangle2d const & rectangle = emitterTemplate.getUvRectangle();
	Transform const & particleToWorld = getTransform_o2w();
	Vector const & eye = emitter.getCameraTransform().getPosition();

	ParticleEmitter::Particles const & particles = emitter.getParticles();
	m_scratch.resize(static_cast<size_t>(count) * 4);
	for (int index = 0; index < count; ++index)
	{
		Particle const & particle = *particles[static_cast<size_t>(index)];
		// The particle is taken into world space while the target is used as it comes, so the
		// reach is measured in the world.
		Vector const start = particleToWorld.rotateTranslate_l2p(particle.position);
		Vector const reach = target - start;
		Vector side;
		if (towardsCamera)
			side = unitOrZero(reach).cross(unitOrZero(eye - start));
		else
			side = particleToWorld.rotate_l2p((Quaternion::getRotationBetween(Vector::unitZ, particleToWorld.rotate_p2l(reach), Math::cms_pi) * particle.orientation).getAxisJ());
		side *= particle.size.y;
		// With size.z 0.5 the quad ends half way to the target; with 1 it ends on it.
		Vector const end = start + reach * particle.size.z;

		PackedArgb const color = particle.color.getPackedArgb();
		// U runs along the beam and is tiled by size.z, V runs across it and is tiled by size.x.
		CornerFactors const factors = getCornerFactors(particle, particle.size.z, particle.size.x);
		VertexBufferWriteStream::TexturedVertex * const written = &m_scratch[static_cast<size_t>(index) * 4];
		written[0] = makeVertex(rectangle, start + side, color, factors.uLow, factors.vLow);
		written[1] = makeVertex(rectangle, start - side, color, factors.uLow, factors.vHigh);
		written[2] = makeVertex(rectangle, end - side, color, factors.uHigh, factors.vHigh);
		written[3] = makeVertex(rectangle, end + side, color, factors.uHigh, factors.vLow);
	}
	writeQuads(vertices, indices, baseVertex);
}

// None without a target.
int RenderParticleBeamShaderPrimitive::getDrawnParticles() const
{
	ParticleEmitter const * const emitter = getEmitter();
	if (!emitter || !emitter->hasTarget())
		return 0;
	// The cap keeps four vertices a particle within cms_maximumVertices.
	return std::min(static_cast<int>(emitter->getParticles().size()), cms_maximumParticles);
}
