#ifndef INCLUDED_Particle_H
#define INCLUDED_Particle_H

#include "shared/math/FloatArgb.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Vector.h"

#include <cstddef>
#include <memory>

class Object;
class ParticleEmitter;

// One live particle, a plain record that the emitter, its modifiers and death criteria and
// the render primitives read and write directly. Records come from the pool "Particle" (128
// records a chunk, no limit) between Particle::install and the ExitChain's remove; making or
// freeing one outside that time is fatal "not installed". `position` and `velocity` are in
// the emitter's particle space (its template's `particleSpace`).
class Particle
{
public:
	static int const cms_particlesPerChunk = 128;

	// Creates the pool and puts Particle::remove on the ExitChain under "Particle".
	static void install();
	static bool isInstalled();
	// The records handed out and not given back.
	static int getNumberOfParticles();

	static void * operator new(size_t size);
	static void operator delete(void * pointer);

	// The defaults of a record: moving up at 1, pulled down at 1, size 1, opaque white.
	Particle();
	// A birth from the emitter template's prototype: its motion, size, orientation, colour,
	// lifetime, emissive and uv fields, each with its initial copy; age 0, the initial speed
	// of the velocity, no object.
	Particle(Particle const & prototype, ParticleEmitter * emitter);
	// A particle whose object is in the world takes it out first.
	~Particle();
	Particle(Particle const &) = delete;
	Particle & operator=(Particle const &) = delete;

	// Colour, orientation, size and emissive scale back to their initial values.
	void resetToInitialValues();
	// The current size, orientation, colour and emissive scale become the initial ones; the
	// initial speed is the velocity's length and the previous position the position.
	void saveInitialValues();

	ParticleEmitter * emitter;
	Vector position;
	Vector previousPosition;
	Vector velocity;
	Vector acceleration;
	Vector size;
	Vector initialSize;
	Quaternion orientation;
	Quaternion initialOrientation;
	FloatArgb color;
	FloatArgb initialColor;
	float age;
	float lifetime;
	float initialSpeed;
	float emissiveScale;
	float initialEmissiveScale;
	bool uvScaleUEnabled;
	bool uvScaleVEnabled;
	float uvScaleU;
	float uvScaleV;
	bool alternate;
	// The game object of a particle drawn as an object.
	std::shared_ptr<Object> object;

private:
	static void remove();
};

#endif
