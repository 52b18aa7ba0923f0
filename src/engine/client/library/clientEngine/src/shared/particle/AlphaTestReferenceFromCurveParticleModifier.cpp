/*
 * Drives the alpha-test reference of an emitter's shader from a curve, applied either per particle
 * or per emitter; both paths write through setReference.
 */
#include "shared/particle/AlphaTestReferenceFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/RenderParticleShaderPrimitive.h"

#include "shared/graphics/ShaderMaterial.h"
#include "shared/graphics/StaticShader.h"

void AlphaTestReferenceFromCurveParticleModifier::apply(Particle & particle, float const value) const
{
	// A particle with no emitter is skipped. Particles of one emitter all write the same shader,
	// so the last one applied wins.
	if (particle.emitter)
		setReference(*particle.emitter, m_curve(value));
}

void AlphaTestReferenceFromCurveParticleModifier::apply(ParticleEmitter & emitter, float const value) const
{
	setReference(emitter, m_curve(value));
}

void AlphaTestReferenceFromCurveParticleModifier::setReference(ParticleEmitter const & emitter, float const reference)
{
	std::shared_ptr<RenderParticleShaderPrimitive> const & primitive = emitter.getRenderPrimitive();
	// Returns when there is no primitive or no shader; a shader that is not static or not
	// modifiable is also left unchanged.
	if (!primitive || !primitive->getShader())
		return;
	StaticShader * const shader = primitive->getShader()->asStaticShader();
	if (shader && shader->isModifiable())
		shader->getModifiableMaterial().setAlphaTestReference(reference);
}
