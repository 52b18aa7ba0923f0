/*
 * Checks the particle record. A birth copies a prototype into a pooled Particle bound to an
 * emitter: age goes to zero, the previous position and the initial values are taken from the
 * current ones, and the initial speed is the length of the velocity. resetToInitialValues and
 * saveInitialValues move values between the current and initial sets. It also covers the default
 * record and the rule that records come only from an installed pool.
 */
#include "ParticleTestKit.h"

#include <memory>

using namespace ParticleTestKit;

TEST_F(ParticlePlayTest, aBirthCopiesThePrototypeWithItsInitialValuesAndANewAge)
{
	// An emitter that makes nothing of its own.
	ParticleFiles::Emitter quiet;
	// A generation rate of zero keeps the emitter from adding particles of its own while the
	// counts are checked.
	quiet.generationRate = 0.0f;
	ParticleEmitter & emitter = emitterOf(*play(quiet));

	Particle prototype;
	prototype.position = Vector(1.0f, 2.0f, 3.0f);
	prototype.previousPosition = Vector(9.0f, 9.0f, 9.0f);
	prototype.velocity = Vector(0.0f, 3.0f, 4.0f);
	prototype.acceleration = Vector(0.0f, -9.8f, 0.0f);
	prototype.size = Vector(2.0f, 2.0f, 2.0f);
	prototype.orientation = Quaternion::fromAxisAngle(Vector::unitY, 1.0f);
	prototype.color = FloatArgb(0.5f, 1.0f, 0.0f, 0.25f);
	prototype.age = 4.0f;
	prototype.lifetime = 2.5f;
	prototype.emissiveScale = 3.0f;
	prototype.initialEmissiveScale = 2.0f;
	prototype.uvScaleUEnabled = true;
	prototype.uvScaleU = 0.25f;
	prototype.alternate = false;

	// Each record is counted, so a birth raises the count by exactly one.
	int const before = Particle::getNumberOfParticles();
	std::unique_ptr<Particle> const born(new Particle(prototype, &emitter));
	EXPECT_EQ(Particle::getNumberOfParticles(), before + 1);
	EXPECT_EQ(born->emitter, &emitter);
	EXPECT_EQ(born->position, prototype.position);
	// The previous position starts at the prototype's position; the prototype's own previous
	// position is ignored.
	EXPECT_EQ(born->previousPosition, prototype.position);
	EXPECT_EQ(born->velocity, prototype.velocity);
	EXPECT_EQ(born->acceleration, prototype.acceleration);
	EXPECT_EQ(born->size, prototype.size);
	EXPECT_EQ(born->initialSize, prototype.size);
	EXPECT_EQ(born->orientation.w, prototype.orientation.w);
	EXPECT_EQ(born->initialOrientation.y, prototype.orientation.y);
	EXPECT_EQ(born->color, prototype.color);
	EXPECT_EQ(born->initialColor, prototype.color);
	// The age starts again at zero, although the prototype's age is 4.
	EXPECT_EQ(born->age, 0.0f);
	EXPECT_EQ(born->lifetime, 2.5f);
	// The length of the velocity (0, 3, 4) is 5.
	EXPECT_EQ(born->initialSpeed, 5.0f);
	EXPECT_EQ(born->emissiveScale, 3.0f);
	// The initial emissive scale is copied from the prototype's initial value, 2, not from its
	// current value, 3.
	EXPECT_EQ(born->initialEmissiveScale, 2.0f);
	EXPECT_TRUE(born->uvScaleUEnabled);
	EXPECT_FALSE(born->uvScaleVEnabled);
	EXPECT_EQ(born->uvScaleU, 0.25f);
	EXPECT_FALSE(born->alternate);
	EXPECT_FALSE(born->object);

	// Modifiers change the current values; a reset goes back, a save makes them the new start.
	born->color = FloatArgb(0.0f, 0.0f, 0.0f, 0.0f);
	born->size = Vector(5.0f, 5.0f, 5.0f);
	born->emissiveScale = 7.0f;
	born->resetToInitialValues();
	EXPECT_EQ(born->color, prototype.color);
	EXPECT_EQ(born->size, prototype.size);
	// A reset returns the emissive scale to its initial value, 2, not to the prototype's current
	// 3.
	EXPECT_EQ(born->emissiveScale, 2.0f);
	born->size = Vector(6.0f, 6.0f, 6.0f);
	born->velocity = Vector(0.0f, 0.0f, 2.0f);
	born->position = Vector(4.0f, 0.0f, 0.0f);
	// Saving makes the current values the new start: the velocity (0, 0, 2) gives an initial speed
	// of 2, and the previous position takes the current position.
	born->saveInitialValues();
	EXPECT_EQ(born->initialSize, Vector(6.0f, 6.0f, 6.0f));
	EXPECT_EQ(born->initialSpeed, 2.0f);
	EXPECT_EQ(born->previousPosition, Vector(4.0f, 0.0f, 0.0f));
	EXPECT_EQ(born->initialEmissiveScale, 2.0f);
}

TEST_F(ParticleKindTest, aNewRecordHasTheRecordsDefaults)
{
	Particle const particle;
	EXPECT_EQ(particle.velocity, Vector(0.0f, 1.0f, 0.0f));
	EXPECT_EQ(particle.acceleration, Vector(0.0f, -1.0f, 0.0f));
	EXPECT_EQ(particle.size, Vector(1.0f, 1.0f, 1.0f));
	EXPECT_EQ(particle.color, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	EXPECT_EQ(particle.lifetime, 10.0f);
	EXPECT_EQ(particle.initialSpeed, 1.0f);
	EXPECT_EQ(particle.uvScaleV, 1.0f);
	EXPECT_TRUE(particle.alternate);
	EXPECT_EQ(particle.emitter, nullptr);
}

TEST(ParticlePoolTest, recordsComeFromThePoolOnlyWhileItIsInstalled)
{
	ScopedThrowingErrorHandler errors;
	TestEngine::installWithoutObjectSystems();
	// Before Particle::install, allocating a record is fatal.
	EXPECT_FATAL(new Particle, "not installed");
	Particle::install();
	std::unique_ptr<Particle> first(new Particle);
	std::unique_ptr<Particle> second(new Particle);
	// The count follows live records: it rises with each new and falls as each is destroyed.
	EXPECT_EQ(Particle::getNumberOfParticles(), 2);
	first.reset();
	EXPECT_EQ(Particle::getNumberOfParticles(), 1);
	second.reset();
	EXPECT_EQ(Particle::getNumberOfParticles(), 0);
	// Removal uninstalls the pool, after which allocation is fatal again.
	SetupSharedEngine::remove();
	EXPECT_FALSE(Particle::isInstalled());
	EXPECT_FATAL(new Particle, "not installed");
}
