#ifndef INCLUDED_RenderParticleBeamShaderPrimitive_H
#define INCLUDED_RenderParticleBeamShaderPrimitive_H

#include "shared/particle/RenderParticleShaderPrimitive.h"

// One quad per particle from the particle towards the emitter's target, as far as the
// particle's size.z takes it (1 reaches the target, 0.5 stops half way), as wide as its
// size.y, turned about the way to the target (towards the camera in orientation mode 3). The
// quads are built in the world in every particle space, so a beam always starts at its
// particle. Without a target nothing is drawn.
class RenderParticleBeamShaderPrimitive : public RenderParticleShaderPrimitive
{
public:
	static constexpr int cms_maximumParticles = cms_maximumVertices / 4;

	explicit RenderParticleBeamShaderPrimitive(ParticleEmitter & emitter);
	~RenderParticleBeamShaderPrimitive() override;

	uint64 getCounts() const override;
	void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const override;

private:
	int getDrawnParticles() const;
};

#endif
