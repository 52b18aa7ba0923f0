/*
 * Drives particles toward a point circling the emitter's target by writing a spring-damper
 * acceleration. The five float settings are listed once in a table of member pointers. encode,
 * decode, load and save all walk that table, so they cover the same fields in the same order.
 */
#include "shared/particle/OrbitTargetParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/Math.h"

#include <cmath>

namespace OrbitTargetParticleModifierNamespace
{
	struct OrbitField
	{
		// Names one float setting so that the loops can reach it through this->*.
		float OrbitTargetParticleModifier::* member;
		// name labels the value in the data file, and editorName is the key in the editor
		// encoding.
		char const * name;
		char const * editorName;
	};

	// This order is the layout of the "0002" chunk, so reordering the entries changes what files
	// mean.
	OrbitField const cms_orbitFields[] = {
		{&OrbitTargetParticleModifier::orbitOffset, "orbitOffset", "orbit offset"},
		{&OrbitTargetParticleModifier::orbitRadius, "orbitRadius", "orbit radius"},
		{&OrbitTargetParticleModifier::orbitRate, "orbitRate", "orbit rate"},
		{&OrbitTargetParticleModifier::springRate, "springRate", "spring rate"},
		{&OrbitTargetParticleModifier::dampingCoefficient, "dampingCoefficient", "damping"},
	};
}

using namespace OrbitTargetParticleModifierNamespace;

void OrbitTargetParticleModifier::apply(Particle & particle, float) const
{
	Vector target;
	if (!particle.emitter || !particle.emitter->getTargetPosition(target))
		return;
	// fmod keeps the angle bounded for large ages. A rate of pi at age 2.5 gives 2.5 pi, which
	// reduces to 0.5 pi, a quarter turn.
	float const theta = std::fmod(orbitRate * particle.age, Math::cms_twoPi);
	// The circle lies in the x-z plane. At theta 0 the goal is orbitRadius along +z, and it is
	// raised by orbitOffset along y.
	Vector const goal = particle.emitter->worldToParticleSpace(target) + Vector(orbitRadius * std::sin(theta), orbitOffset, orbitRadius * std::cos(theta));
	Vector const toGoal = goal - particle.position;
	if (toGoal.withinEpsilon(Vector(), 0.01f))
		return;
	// The acceleration is replaced, not added to: a spring toward the goal minus damping on the
	// velocity.
	particle.acceleration = toGoal * springRate - particle.velocity * dampingCoefficient;
}

void OrbitTargetParticleModifier::apply(ParticleEmitter &, float) const
{
	// Nothing: the kind moves particles only.
}

void OrbitTargetParticleModifier::encode(DataEncoder & encoder) const
{
	for (OrbitField const & field : cms_orbitFields)
		encoder.setFloat(field.editorName, this->*field.member);
}

void OrbitTargetParticleModifier::decode(DataEncoder const & encoder)
{
	for (OrbitField const & field : cms_orbitFields)
		static_cast<void>(encoder.getFloat(field.editorName, this->*field.member));
}

void OrbitTargetParticleModifier::load(DataFileReadInterface & reader)
{
	// Unlike FaceTarget, an empty form is not accepted here, so the version chunk must be present.
	enterVersionChunk(reader, makeTag("0002"));
	for (OrbitField const & field : cms_orbitFields)
		this->*field.member = reader.readFloat();
	reader.exitChunk();
}

void OrbitTargetParticleModifier::save(DataFileWriteInterface & writer) const
{
	writer.insertChunk(makeTag("0002"));
	for (OrbitField const & field : cms_orbitFields)
		writer.writeFloat(this->*field.member, field.name);
	writer.exitChunk();
}
