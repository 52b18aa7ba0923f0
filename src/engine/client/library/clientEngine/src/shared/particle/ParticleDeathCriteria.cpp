/*
 * Out-of-line constructor and virtual destructor of the abstract base.
 */
#include "shared/particle/ParticleDeathCriteria.h"

ParticleDeathCriteria::ParticleDeathCriteria() = default;

ParticleDeathCriteria::~ParticleDeathCriteria() = default;
