#ifndef INCLUDED_RenderParticleTrailShaderPrimitive_H
#define INCLUDED_RenderParticleTrailShaderPrimitive_H

#include "shared/particle/RenderParticleShaderPrimitive.h"

#include <vector>

// A ribbon through the particles in birth order, drawn from both sides: each particle after
// the first gives an edge across the ribbon, as wide as the size.y of the particle before it,
// turned about the direction from that particle (towards the camera in orientation mode 3),
// and each two edges after the first make a segment in the colour of the particle that starts
// it. So three particles draw one segment and fewer draw nothing. At most the newest
// cms_maximumParticles are drawn.
class RenderParticleTrailShaderPrimitive : public RenderParticleShaderPrimitive
{
public:
	// Eight vertices per segment, within what 16-bit indices reach.
	static constexpr int cms_maximumParticles = 8193;

	explicit RenderParticleTrailShaderPrimitive(ParticleEmitter & emitter);
	~RenderParticleTrailShaderPrimitive() override;

	uint64 getCounts() const override;
	void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const override;

private:
	int getDrawnParticles() const;

	// The edges' two ends in the world, kept with their room from frame to frame.
	mutable std::vector<Vector> m_edges;
};

#endif
