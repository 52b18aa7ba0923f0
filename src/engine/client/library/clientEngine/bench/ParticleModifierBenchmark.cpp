/*
 * Times one step of four particle modifiers over 20,000 particles, each a separate record in one
 * of 50 emitter lists, against a hand-written loop over parallel arrays. Both start from the same
 * seeded particles from makeStarts and run inside an Engine that installs the shared and particle
 * systems and removes them afterwards. The modifier run resets each colour, then advances and
 * wraps the age. It then applies the elapsed-time modifiers with the step and the age modifier
 * with the age as a fraction of the lifetime. The reference reads its plane, curves and turbulence
 * settings from modifier instances, so the two follow the same values.
 */
#include "shared/particle/AlphaFromCurveParticleModifier.h"
#include "shared/particle/Particle.h"
#include "shared/particle/PhysicsParticleModifier.h"
#include "shared/particle/PhysicsPlaneParticleModifier.h"
#include "shared/particle/TurbulenceParticleModifier.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/math/FloatArgb.h"
#include "shared/random/RandomGenerator.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/AllocationCounter.h"
#include "testSupport/TestEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// One 1/30 s step of the modifiers of 50 emitters of 400 particles (20,000): Physics and
// Turbulence, then PhysicsPlane, in the elapsed-time list, and a default AlphaFromCurve in the
// age list, through the particle records and the modifiers' virtual operations as the emitter
// calls them (the colour reset to its initial value first, as each step does). The reference
// does the same arithmetic with the same curves and the same turbulence tables over flat
// arrays of positions, velocities, accelerations, ages and colours. The goal is at most twice
// the reference, and no allocation per step.

namespace ParticleModifierBenchmarkNamespace
{
	int const cms_emitters = 50;
	int const cms_particlesPerEmitter = 400;
	// 20,000 particles in all; index / cms_particlesPerEmitter picks the emitter, so particle 401
	// goes to emitter 1.
	int const cms_particles = cms_emitters * cms_particlesPerEmitter;
	float const cms_step = 1.0f / 30.0f;
	// Ages wrap at this value, and the age modifier receives age divided by it, a fraction in [0,
	// 1).
	float const cms_lifetime = 4.0f;
	// Shared by makeTurbulence and the reference's computeNoise call, so both sample the same
	// noise field.
	int32 const cms_seed = 5;

	struct Start
	{
		Vector position;
		Vector velocity;
		float age;
	};

	// The same particles for both: spread over a box above the plane, moving every way.
	std::vector<Start> makeStarts()
	{
		// A fixed seed, so each call yields the same sequence and both benchmarks start from
		// identical particles.
		RandomGenerator random(11);
		std::vector<Start> starts;
		for (int index = 0; index < cms_particles; ++index)
		{
			Vector const position(random.random(-5.0f, 5.0f), random.random(0.0f, 4.0f), random.random(-5.0f, 5.0f));
			Vector const velocity(random.random(-2.0f, 2.0f), random.random(-2.0f, 6.0f), random.random(-2.0f, 2.0f));
			// Starting ages spread over the whole lifetime, so the age-driven curves are sampled
			// at many points rather than one.
			starts.push_back({position, velocity, random.random(0.0f, cms_lifetime)});
		}
		return starts;
	}

	// Installs on construction and removes on destruction, so each benchmark's engine lives only
	// for its own scope.
	struct Engine
	{
		Engine()
		{
			TestEngine::installWithoutObjectSystems();
			SetupClientEngine::installParticles();
		}

		~Engine()
		{
			SetupSharedEngine::remove();
		}
	};

	std::shared_ptr<TurbulenceParticleModifier> makeTurbulence()
	{
		std::shared_ptr<TurbulenceParticleModifier> const turbulence = std::make_shared<TurbulenceParticleModifier>();
		turbulence->seed = cms_seed;
		return turbulence;
	}

	void count(benchmark::State & state, AllocationCounter const & counter)
	{
		// Zero iterations divide by 1 instead, so the reported figure stays finite.
		double const steps = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
		state.counters["allocationsPerStep"] = static_cast<double>(counter.getAllocations()) / steps;
		// One item per particle stepped.
		state.SetItemsProcessed(state.iterations() * cms_particles);
	}
}

using namespace ParticleModifierBenchmarkNamespace;

static void BM_ParticleModifiersStep(benchmark::State & state)
{
	Engine const engine;
	{
		// The inner block ends before engine is destroyed, so the modifiers and particles are
		// released while the engine is still installed.
		std::vector<std::shared_ptr<ParticleModifier>> const elapsedTime{std::make_shared<PhysicsParticleModifier>(), makeTurbulence(), std::make_shared<PhysicsPlaneParticleModifier>()};
		std::vector<std::shared_ptr<ParticleModifier>> const particleAge{std::make_shared<AlphaFromCurveParticleModifier>()};
		// Each particle is its own heap allocation reached through a pointer, unlike the
		// reference's contiguous arrays.
		std::vector<std::vector<std::unique_ptr<Particle>>> emitters(cms_emitters);
		std::vector<Start> const starts = makeStarts();
		for (int index = 0; index < cms_particles; ++index)
		{
			std::unique_ptr<Particle> particle = std::make_unique<Particle>();
			particle->position = starts[static_cast<size_t>(index)].position;
			particle->velocity = starts[static_cast<size_t>(index)].velocity;
			// Constant gravity, the same vector the reference fills its acceleration array with.
			particle->acceleration = Vector(0.0f, -9.8f, 0.0f);
			particle->age = starts[static_cast<size_t>(index)].age;
			particle->lifetime = cms_lifetime;
			emitters[static_cast<size_t>(index / cms_particlesPerEmitter)].push_back(std::move(particle));
		}

		// Created only after setup, so the allocations it reports come from the timed steps.
		AllocationCounter const counter;
		for (auto _ : state)
		{
			for (std::vector<std::unique_ptr<Particle>> const & particles : emitters)
				for (std::unique_ptr<Particle> const & particle : particles)
				{
					// The colour starts from its initial value every step, so the alpha curve
					// scales a fresh value instead of compounding on the last step's result.
					particle->color = particle->initialColor;
					// Wraps the age: 3.98 + 0.0333 is 4.0133, and fmod by 4 leaves 0.0133, so
					// particles cycle instead of expiring.
					particle->age = std::fmod(particle->age + cms_step, cms_lifetime);
					for (std::shared_ptr<ParticleModifier> const & modifier : elapsedTime)
						modifier->apply(*particle, cms_step);
					// Age modifiers take the normalised age; for example, age 1.0 with lifetime 4
					// gives 0.25.
					for (std::shared_ptr<ParticleModifier> const & modifier : particleAge)
						modifier->apply(*particle, particle->age / particle->lifetime);
				}
			// Forces the particle writes to count as observed, so the optimiser cannot drop the
			// loop.
			benchmark::ClobberMemory();
		}
		count(state, counter);
	}
}
BENCHMARK(BM_ParticleModifiersStep)->Unit(benchmark::kMicrosecond);

// The same arithmetic written out over flat arrays.
static void BM_reference_FlatArraysStep(benchmark::State & state)
{
	Engine const engine;
	{
		// These instances supply only their default plane, curves and turbulence settings; the
		// loop below does the arithmetic itself.
		PhysicsPlaneParticleModifier const plane;
		std::shared_ptr<TurbulenceParticleModifier> const turbulence = makeTurbulence();
		AlphaFromCurveParticleModifier const alpha;
		std::vector<Start> const starts = makeStarts();
		std::vector<Vector> positions;
		std::vector<Vector> velocities;
		std::vector<Vector> accelerations(cms_particles, Vector(0.0f, -9.8f, 0.0f));
		std::vector<float> ages;
		// Default-constructed; each step overwrites every entry with white before scaling its
		// alpha.
		std::vector<FloatArgb> colours(cms_particles);
		for (Start const & start : starts)
		{
			positions.push_back(start.position);
			velocities.push_back(start.velocity);
			ages.push_back(start.age);
		}
		// Hoisted out of the loop because the plane is the same for every particle and step.
		Vector const normal = plane.plane.getNormal();
		float const d = plane.plane.getD();
		FloatArgb const white(1.0f, 1.0f, 1.0f, 1.0f);

		AllocationCounter const counter;
		for (auto _ : state)
		{
			for (size_t index = 0; index < static_cast<size_t>(cms_particles); ++index)
			{
				Vector & x = positions[index];
				Vector & v = velocities[index];
				Vector const & a = accelerations[index];
				float & age = ages[index];
				colours[index] = white;
				age = std::fmod(age + cms_step, cms_lifetime);
				// Constant-acceleration step: with v = (0, 2, 0), a = (0, -9.8, 0) and dt = 1/30,
				// y gains 0.0667 - 0.0054 = 0.0612.
				x += v * cms_step + (a * 0.5f) * cms_step * cms_step;
				v += a * cms_step;
				// Turbulence is skipped entirely when its velocity curve is zero at this age.
				float const k = turbulence->velocityScale(age);
				if (k > 0.0f)
					v += TurbulenceParticleModifier::computeNoise(x, cms_seed, turbulence->gridSize(age)) * cms_step * k;
				// The plane's crossing; its curves give no scatter and no slide.
				Vector const end = x + v * cms_step;
				// Signed distances of the step's start and end from the plane; when both are
				// non-negative, the particle stays on the free side and nothing is hit.
				float const startDistance = normal.dot(x) + d;
				float const endDistance = normal.dot(end) + d;
				bool hit = true;
				Vector h = x;
				// Opposite signs (or touching) mean the step crosses: start 0.2 and end -0.2 give
				// a span of 0.4, t = 0.5, and a hit point halfway along the step.
				if (startDistance * endDistance <= 0.00001f)
				{
					float const span = startDistance - endDistance;
					// A zero span would divide by zero, so t falls back to the start point; the
					// clamp keeps the hit within the step.
					float const t = span != 0.0f ? std::clamp(startDistance / span, 0.0f, 1.0f) : 0.0f;
					h = x + (end - x) * t;
				}
				else if (startDistance >= 0.0f)
					hit = false;
				else
					h = x - normal * startDistance;
				// A hit reflects the velocity about the normal and scales it by the plane's
				// velocity curve; a particle already behind the plane was projected onto it as h.
				if (hit)
				{
					Vector reflected = v - normal * (2.0f * v.dot(normal));
					if (plane.bounceRandomness(age) > 0.0f || plane.convertToSlide(age) > 0.0f)
						reflected = Vector();
					v = reflected * plane.velocityScale(age);
					float const hitDistance = normal.dot(h) + d;
					// Rounding can leave h slightly behind the plane; a negative distance pushes
					// it back by exactly that amount.
					x = hitDistance >= 0.0f ? h : h - normal * hitDistance;
				}
				// Alpha is scaled by the curve at the normalised age, the same argument the age
				// modifier receives.
				colours[index].setA(colours[index].getA() * alpha.getCurve()(age / cms_lifetime));
			}
			benchmark::ClobberMemory();
		}
		// Reports the same figures as the modifier run, so the two results compare directly.
		count(state, counter);
	}
}
BENCHMARK(BM_reference_FlatArraysStep)->Unit(benchmark::kMicrosecond);
