/*
 * Draws the newest particles as a ribbon that passes through them in birth order. A first pass
 * stores one edge across the ribbon at each particle after the first, in world space, in m_edges;
 * a second pass joins each pair of neighbouring edges into a segment written twice with opposite
 * windings, so the ribbon shows from both sides. n particles give n − 1 edges and n − 2 segments;
 * with fewer than three nothing is drawn.
 */
#include "shared/particle/RenderParticleTrailShaderPrimitive.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleEmitterTemplate.h"

#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"

#include <algorithm>

namespace RenderParticleTrailShaderPrimitiveNamespace
{
	// Two quads a segment, one for each side of the ribbon.
	int const cms_verticesPerSegment = 8;
	int const cms_indicesPerSegment = 12;
}

using namespace RenderParticleTrailShaderPrimitiveNamespace;

RenderParticleTrailShaderPrimitive::RenderParticleTrailShaderPrimitive(ParticleEmitter & emitter) :
	RenderParticleShaderPrimitive(emitter),
	m_edges()
{
}

RenderParticleTrailShaderPrimitive::~RenderParticleTrailShaderPrimitive() = default;

uint64 RenderParticleTrailShaderPrimitive::getCounts() const
{
	int const particles = getDrawnParticles();
	if (particles < 3)
		return 0;
	// Five particles give three segments: 24 vertices and 36 indices.
	return makeCounts((particles - 2) * cms_verticesPerSegment, (particles - 2) * cms_indicesPerSegment);
}

void RenderParticleTrailShaderPrimitive::writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	int const count = getDrawnParticles();
	if (count < 3)
		return;
	ParticleEmitter const & emitter = *getEmitter();
	ParticleAppearanceTemplate::ParticleEmitterTemplate const & emitterTemplate = emitter.getEmitterTemplate();
	bool const towardsCamera = emitterTemplate.getParticleOrientation() == 3;
	Rectangle2d const & rectangle = emitterTemplate.getUvRectangle();
	Transform const & particleToWorld = getTransform_o2w();
	Vector const cameraPoint = getCameraPoint();

	// The newest particles, in birth order.
	ParticleEmitter::Particles const & all = emitter.getParticles();
	// Skips the oldest particles when more are alive than can be drawn.
	Particle const * const * const particles = all.data() + (all.size() - static_cast<size_t>(count));

	// Edge i lies across the ribbon at particle i + 1: its minus end, then its plus end.
	m_edges.resize(static_cast<size_t>(count - 1) * 2);
	for (int index = 0; index + 1 < count; ++index)
	{
		Particle const & particle = *particles[index];
		Vector const & next = particles[index + 1]->position;
		Vector const direction = next - particle.position;
		Vector side;
		// Perpendicular to the step and the line to the camera, so the ribbon turns towards the
		// view; zero when the camera lies along the step.
		if (towardsCamera)
			side = unitOrZero(direction).cross(unitOrZero(cameraPoint - particle.position));
		else
			side = (Quaternion::getRotationBetween(Vector::unitZ, direction, Math::cms_pi) * particle.orientation).getAxisJ();
		// The side is rotated into the world and scaled by size.y, the ribbon's half-width at this
		// edge.
		side = particleToWorld.rotate_l2p(side) * particle.size.y;
		Vector const centre = particleToWorld.rotateTranslate_l2p(next);
		m_edges[static_cast<size_t>(index) * 2] = centre - side;
		m_edges[static_cast<size_t>(index) * 2 + 1] = centre + side;
	}

	int const segments = count - 2;
	m_scratch.resize(static_cast<size_t>(segments) * cms_verticesPerSegment);
	for (int index = 0; index < segments; ++index)
	{
		// Segment i runs from edge i to edge i + 1 and takes its colour and tiling from particle
		// i.
		Particle const & particle = *particles[index];
		PackedArgb const color = particle.color.getPackedArgb();
		CornerFactors const factors = getCornerFactors(particle, particle.size.z, particle.size.x);
		Vector const * const edge = &m_edges[static_cast<size_t>(index) * 2];
		// Edges i and i + 1 give the four corners through edge[0] to edge[3]; U runs along the
		// ribbon, tiled by size.z, and V across it, tiled by size.x.
		VertexBufferWriteStream::TexturedVertex const corners[4] = {
			makeVertex(rectangle, edge[1], color, factors.uLow, factors.vLow),
			makeVertex(rectangle, edge[0], color, factors.uLow, factors.vHigh),
			makeVertex(rectangle, edge[2], color, factors.uHigh, factors.vHigh),
			makeVertex(rectangle, edge[3], color, factors.uHigh, factors.vLow)};
		// The same quad again the other way round, so that the ribbon shows from both sides.
		VertexBufferWriteStream::TexturedVertex * const written = &m_scratch[static_cast<size_t>(index) * cms_verticesPerSegment];
		for (int corner = 0; corner < 4; ++corner)
		{
			written[corner] = corners[corner];
			// The second quad lists corners 3, 2, 1, 0, the reverse winding of the first.
			written[4 + corner] = corners[3 - corner];
		}
	}
	writeQuads(vertices, indices, baseVertex);
}

int RenderParticleTrailShaderPrimitive::getDrawnParticles() const
{
	ParticleEmitter const * const emitter = getEmitter();
	// Capped at cms_maximumParticles; zero once the emitter has been detached.
	return emitter ? std::min(static_cast<int>(emitter->getParticles().size()), cms_maximumParticles) : 0;
}
