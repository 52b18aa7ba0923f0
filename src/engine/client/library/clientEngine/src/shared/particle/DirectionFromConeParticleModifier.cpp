/*
 * Turns the velocity of a particle or of the emitter towards a direction inside a cone and keeps
 * its speed. setDirection normalises the axis and rebuilds the two basis vectors around it, so
 * every path that changes the direction (the constructor, decode, load) ends with it.
 * computeDirection picks the cone angle phi, snaps it, picks the sweep angle theta, snaps that,
 * and combines them in the basis. The file keeps the angles in radians and encode shows them in
 * degrees; load accepts versions "0000" and "0001", and save writes only "0001".
 */
#include "shared/particle/DirectionFromConeParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/Math.h"
#include "shared/random/RandomGenerator.h"

#include <cmath>

namespace DirectionFromConeParticleModifierNamespace
{
	Tag const cms_coneVersion0000 = makeTag("0000");
	Tag const cms_coneVersion0001 = makeTag("0001");
	// Used by encode; decode converts back with Math::degreesToRadians.
	float const cms_coneRadiansToDegrees = 57.295776f;

	// The tolerance is 0.00001 on either side, ends included.
	bool isNearAngle(float const value, float const target)
	{
		return value >= target - 0.00001f && value <= target + 0.00001f;
	}
}

using namespace DirectionFromConeParticleModifierNamespace;

DirectionFromConeParticleModifier::DirectionFromConeParticleModifier() :
	minPhi(0.1f),
	maxPhi(0.8f),
	phiFromParam(false),
	phiSnapSteps(0.0f),
	thetaFromParam(false),
	thetaFromEmitter(false),
	thetaSnapSteps(0.0f),
	paramFactor(1.0f),
	m_direction(),
	m_basisA(),
	m_basisB()
{
	// Setting the direction here fills m_basisA and m_basisB, which would otherwise be left at
	// their default value.
	setDirection(Vector(0.0f, 0.0f, 1.0f));
}

void DirectionFromConeParticleModifier::setDirection(Vector const & direction)
{
	m_direction = direction;
	static_cast<void>(m_direction.normalize());
	static_cast<void>(m_direction.makeOrthonormalBasis(m_basisA, m_basisB));
}

Vector DirectionFromConeParticleModifier::computeDirection(Vector const & point, RandomGenerator & generator, float const value) const
{
	// s serves both angles: as a fraction of the cone range for phi, and directly as radians for
	// theta. With paramFactor 1, value 0.5 and phiFromParam set, phi = 0.1 + 0.7 × 0.5 = 0.45.
	float const s = paramFactor * value;
	float phi = minPhi + (maxPhi - minPhi) * (phiFromParam ? s : generator.random(0.0f, 1.0f));
	if (phiSnapSteps > 0.0f)
	{
		// A range below 0.0001, including max below min, falls back to 1 to avoid dividing by
		// nearly zero, and one step or fewer uses a single division. With 0.1 to 0.8 and 3 steps,
		// phi 0.3 gives floor(0.857) = 0 and snaps to 0.1, while 0.45 gives floor(1.5) = 1 and
		// stays 0.45.
		float const range = maxPhi - minPhi < 0.0001f ? 1.0f : maxPhi - minPhi;
		float const divisions = phiSnapSteps > 1.0f ? phiSnapSteps - 1.0f : 1.0f;
		phi = minPhi + range / divisions * std::floor((phi - minPhi) * phiSnapSteps / range);
	}

	float theta;
	if (thetaFromParam)
		theta = s;
	else if (thetaFromEmitter)
	{
		Vector away = point;
		static_cast<void>(away.normalize());
		// A cone of the whole sphere points straight away from the origin.
		if (isNearAngle(minPhi, 0.0f) && isNearAngle(maxPhi, Math::cms_pi))
			return away;
		// theta is the heading of the point within the basis plane; the component along the cone's
		// axis is ignored.
		theta = Math::atan2(m_basisB.dot(away), m_basisA.dot(away));
	}
	else
		theta = generator.random(0.0f, Math::cms_twoPi);
	if (thetaSnapSteps > 0.0f)
		theta = (Math::cms_twoPi / thetaSnapSteps) * std::floor(thetaSnapSteps / Math::cms_twoPi * theta);

	// Spherical coordinates round m_direction: phi 0 gives the direction itself and phi π/2 lies
	// in the basis plane. The normalise step absorbs rounding.
	Vector result = m_direction * std::cos(phi) + (m_basisA * std::cos(theta) + m_basisB * std::sin(theta)) * std::sin(phi);
	static_cast<void>(result.normalize());
	return result;
}

void DirectionFromConeParticleModifier::apply(Particle & particle, float const value) const
{
	// A particle without an emitter has no generator to draw from, so its velocity stays as it is.
	// The speed is kept, so a zero velocity stays zero.
	if (particle.emitter)
		particle.velocity = computeDirection(particle.position, particle.emitter->getRandomGenerator(), value) * particle.velocity.magnitude();
}

void DirectionFromConeParticleModifier::apply(ParticleEmitter & emitter, float const value) const
{
	// The emitter's own position is the point whose heading the sweep follows when
	// thetaFromEmitter is set.
	emitter.setVelocity(computeDirection(emitter.getTransform().getPosition(), emitter.getRandomGenerator(), value) * emitter.getVelocity().magnitude());
}

void DirectionFromConeParticleModifier::encode(DataEncoder & encoder) const
{
	encoder.setVector("direction", m_direction);
	encoder.setFloat("min cone (degrees)", minPhi * cms_coneRadiansToDegrees);
	encoder.setFloat("max cone (degrees)", maxPhi * cms_coneRadiansToDegrees);
	encoder.setBoolean("alter cone angle", phiFromParam);
	encoder.setFloat("cone angle snap divisions", phiSnapSteps);
	encoder.setBoolean("alter sweep angle", thetaFromParam);
	encoder.setBoolean("set sweep angle from direction to emitter", thetaFromEmitter);
	encoder.setFloat("sweep angle snap divisions", thetaSnapSteps);
	encoder.setFloat("parameter multiplication factor", paramFactor);
}

void DirectionFromConeParticleModifier::decode(DataEncoder const & encoder)
{
	// The direction starts from the current one, so a missing field keeps it; setDirection at the
	// end normalises it either way.
	Vector direction = m_direction;
	static_cast<void>(encoder.getVector("direction", direction));
	float degrees = 0.0f;
	// The cone angles change only when their fields are present, and the one degrees variable is
	// reused for both.
	if (encoder.getFloat("min cone (degrees)", degrees))
		minPhi = Math::degreesToRadians(degrees);
	if (encoder.getFloat("max cone (degrees)", degrees))
		maxPhi = Math::degreesToRadians(degrees);
	static_cast<void>(encoder.getBoolean("alter cone angle", phiFromParam));
	static_cast<void>(encoder.getFloat("cone angle snap divisions", phiSnapSteps));
	static_cast<void>(encoder.getBoolean("alter sweep angle", thetaFromParam));
	static_cast<void>(encoder.getBoolean("set sweep angle from direction to emitter", thetaFromEmitter));
	static_cast<void>(encoder.getFloat("sweep angle snap divisions", thetaSnapSteps));
	static_cast<void>(encoder.getFloat("parameter multiplication factor", paramFactor));
	setDirection(direction);
}

void DirectionFromConeParticleModifier::load(DataFileReadInterface & reader)
{
	// The version is the tag of the chunk about to be entered.
	Tag const version = reader.getCurrentTag();
	if (version != cms_coneVersion0000 && version != cms_coneVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// snaps is true only for "0001"; every other tag is read with the "0000" layout, and its snap
	// steps become 0.
	bool const snaps = version == cms_coneVersion0001;
	reader.enterChunk(version);
	Vector direction;
	direction.x = reader.readFloat();
	direction.y = reader.readFloat();
	direction.z = reader.readFloat();
	minPhi = reader.readFloat();
	maxPhi = reader.readFloat();
	phiFromParam = reader.readBool();
	// These reads must keep the same order as save's writes.
	phiSnapSteps = snaps ? reader.readFloat() : 0.0f;
	thetaFromParam = reader.readBool();
	thetaFromEmitter = reader.readBool();
	thetaSnapSteps = snaps ? reader.readFloat() : 0.0f;
	paramFactor = reader.readFloat();
	reader.exitChunk();
	// The direction read from the file is normalised here and the basis is rebuilt from it.
	setDirection(direction);
}

void DirectionFromConeParticleModifier::save(DataFileWriteInterface & writer) const
{
	// The chunk is always written as "0001", so a file loaded as "0000" is saved in the newer
	// layout with its snap steps.
	writer.insertChunk(cms_coneVersion0001);
	writer.writeFloat(m_direction.x, "direction.x");
	writer.writeFloat(m_direction.y, "direction.y");
	writer.writeFloat(m_direction.z, "direction.z");
	writer.writeFloat(minPhi, "minPhi");
	writer.writeFloat(maxPhi, "maxPhi");
	writer.writeBool(phiFromParam, "phiFromParam");
	writer.writeFloat(phiSnapSteps, "phiSnapSteps");
	writer.writeBool(thetaFromParam, "thetaFromParam");
	writer.writeBool(thetaFromEmitter, "thetaFromEmitter");
	writer.writeFloat(thetaSnapSteps, "thetaSnapSteps");
	writer.writeFloat(paramFactor, "paramFactor");
	writer.exitChunk();
}
