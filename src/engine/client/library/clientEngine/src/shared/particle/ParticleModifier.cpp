/*
 * Base defaults: any kind that does not place particles inherits true from preservesPosition.
 */
#include "shared/particle/ParticleModifier.h"

ParticleModifier::ParticleModifier() = default;

ParticleModifier::~ParticleModifier() = default;

bool ParticleModifier::preservesPosition() const
{
	return true;
}
