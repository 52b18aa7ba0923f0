#ifndef INCLUDED_RenderParticleSpriteShaderPrimitive_H
#define INCLUDED_RenderParticleSpriteShaderPrimitive_H

#include "shared/particle/RenderParticleShaderPrimitive.h"

// One quad per particle, 2·width by 2·size.y, turned by the template's orientation mode:
//   1 facing the camera, turned by the particle's orientation in the camera's frame;
//   2 along the velocity (width size.z), 3 about the velocity towards the camera (size.z),
//   4 in the particle's own frame, 5 its frame turned onto the velocity, 6 its frame on its
//   k axis (size.z), 7 facing the camera, stretched and pushed along the motion.
// The origin location puts the particle at the quad's middle or its start along the width.
// Modes 2, 4, 5 and 6 turn the quad's front to the camera, and fade it as it turns edge-on
// when the template multiplies by the normal. Any other mode draws as mode 1, any other
// origin as origin 1. Unless the shader draws first, particles are drawn farthest first.
class RenderParticleSpriteShaderPrimitive : public RenderParticleShaderPrimitive
{
public:
	// What 16-bit indices reach, four vertices a particle.
	static constexpr int cms_maximumParticles = cms_maximumVertices / 4;

	explicit RenderParticleSpriteShaderPrimitive(ParticleEmitter & emitter);
	~RenderParticleSpriteShaderPrimitive() override;

	uint64 getCounts() const override;
	void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const override;

private:
	int getDrawnParticles() const;
};

#endif
