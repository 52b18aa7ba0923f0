/*
 * Allocates particles from one MemoryBlockManager pool that install creates and the ExitChain
 * deletes, and operator new and delete keep a live count beside it. A particle is built either
 * from defaults or from a prototype, and a prototype's current values become the new particle's
 * initial ones. resetToInitialValues and saveInitialValues copy color, orientation, size and
 * emissive scale between the current and initial sets.
 */
#include "shared/particle/Particle.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/memory/MemoryBlockManager.h"
#include "shared/object/Object.h"

#include <new>

namespace ParticleNamespace
{
	char const * const cms_particlePoolName = "Particle";

	MemoryBlockManager * ms_particlePool = nullptr;
	int ms_numberOfParticles = 0;
}

using namespace ParticleNamespace;

void Particle::install()
{
	// Installing twice is fatal.
	FATAL(ms_particlePool, ("Particle::install: already installed"));
	ms_particlePool = new MemoryBlockManager(cms_particlePoolName, sizeof(Particle), cms_particlesPerChunk, 0);
	ExitChain::add(Particle::remove, cms_particlePoolName);
}

bool Particle::isInstalled()
{
	return ms_particlePool != nullptr;
}

int Particle::getNumberOfParticles()
{
	return ms_numberOfParticles;
}

void Particle::remove()
{
	delete ms_particlePool;
	ms_particlePool = nullptr;
}

void * Particle::operator new(size_t const size)
{
	FATAL(!ms_particlePool, ("not installed"));
	// Only a request of exactly sizeof(Particle) passes, so a larger derived type using this
	// operator new is fatal.
	FATAL(size != sizeof(Particle), ("Particle::operator new: %zu bytes asked of a pool of %zu", size, sizeof(Particle)));
	void * const pointer = ms_particlePool->allocate();
	// A failed allocation throws instead of returning null, and the count stays unchanged.
	if (!pointer)
		throw std::bad_alloc();
	++ms_numberOfParticles;
	return pointer;
}

void Particle::operator delete(void * const pointer)
{
	// Deleting null does nothing and leaves the count alone.
	if (!pointer)
		return;
	FATAL(!ms_particlePool, ("not installed"));
	ms_particlePool->free(pointer);
	--ms_numberOfParticles;
}

Particle::Particle() :
	emitter(nullptr),
	position(),
	previousPosition(),
	velocity(0.0f, 1.0f, 0.0f),
	acceleration(0.0f, -1.0f, 0.0f),
	size(1.0f, 1.0f, 1.0f),
	initialSize(1.0f, 1.0f, 1.0f),
	orientation(),
	initialOrientation(),
	color(1.0f, 1.0f, 1.0f, 1.0f),
	initialColor(1.0f, 1.0f, 1.0f, 1.0f),
	age(0.0f),
	lifetime(10.0f),
	initialSpeed(velocity.magnitude()),
	emissiveScale(1.0f),
	initialEmissiveScale(1.0f),
	uvScaleUEnabled(false),
	uvScaleVEnabled(false),
	uvScaleU(1.0f),
	uvScaleV(1.0f),
	alternate(true),
	object()
{
}

// Age starts at 0, and the previous position is the prototype's position. initialEmissiveScale
// copies the prototype's initial value, while the other initial fields take the prototype's
// current values.
Particle::Particle(Particle const & prototype, ParticleEmitter * const particleEmitter) :
	emitter(particleEmitter),
	position(prototype.position),
	previousPosition(prototype.position),
	velocity(prototype.velocity),
	acceleration(prototype.acceleration),
	size(prototype.size),
	initialSize(prototype.size),
	orientation(prototype.orientation),
	initialOrientation(prototype.orientation),
	color(prototype.color),
	initialColor(prototype.color),
	age(0.0f),
	lifetime(prototype.lifetime),
	initialSpeed(prototype.velocity.magnitude()),
	emissiveScale(prototype.emissiveScale),
	initialEmissiveScale(prototype.initialEmissiveScale),
	uvScaleUEnabled(prototype.uvScaleUEnabled),
	uvScaleVEnabled(prototype.uvScaleVEnabled),
	uvScaleU(prototype.uvScaleU),
	uvScaleV(prototype.uvScaleV),
	alternate(prototype.alternate),
	object()
{
}

Particle::~Particle()
{
	// Only an object still in the world can leave it.
	if (object && object->isInWorld())
		object->removeFromWorld();
}

void Particle::resetToInitialValues()
{
	color = initialColor;
	orientation = initialOrientation;
	size = initialSize;
	emissiveScale = initialEmissiveScale;
}

void Particle::saveInitialValues()
{
	initialSize = size;
	initialOrientation = orientation;
	initialColor = color;
	initialEmissiveScale = emissiveScale;
	// Speed and previous position are recorded here, but resetToInitialValues does not restore
	// them.
	initialSpeed = velocity.magnitude();
	previousPosition = position;
}
