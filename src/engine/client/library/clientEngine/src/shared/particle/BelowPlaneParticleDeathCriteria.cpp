/*
 * Registers the below-plane death criteria with ParticleDeathCriteriaFactory, builds one either as
 * a default or from a four-float form, and kills a particle by the sign of its distance to the
 * plane. The plane is kept in two shapes: write and create(reader) exchange the raw normal and d,
 * while encode and decode show it to the editor as pitch and yaw angles in degrees plus a
 * distance. install must run before the factory can make one, and the ExitChain undoes the
 * registration.
 */
#include "shared/particle/BelowPlaneParticleDeathCriteria.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleDeathCriteriaFactory.h"
#include "shared/particle/ParticleFloatForm.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"

#include <cmath>

namespace BelowPlaneParticleDeathCriteriaNamespace
{
	Tag const cms_belowPlaneVersion = makeTag("0000");
	int const cms_belowPlaneFloats = 4;
	// The names follow write's array order: the normal's x, y and z, then d.
	char const * const cms_belowPlaneFloatNames[cms_belowPlaneFloats] = {"a", "b", "c", "d"};
	float const cms_degreesPerRadian = 57.295776f;
	float const cms_radiansPerDegree = 0.017453292f;
}

using namespace BelowPlaneParticleDeathCriteriaNamespace;

Tag const BelowPlaneParticleDeathCriteria::cms_tag = makeTag("BPDC");

void BelowPlaneParticleDeathCriteria::install()
{
	// The no-argument create makes a default instance; the reader overload loads one from a file.
	ParticleDeathCriteriaFactory::registerDeathCriteria(cms_tag, "below plane", create, create);
	ExitChain::add(BelowPlaneParticleDeathCriteria::remove, "BelowPlaneParticleDeathCriteria");
}

void BelowPlaneParticleDeathCriteria::remove()
{
	ParticleDeathCriteriaFactory::unregisterDeathCriteria(cms_tag);
}

std::shared_ptr<ParticleDeathCriteria> BelowPlaneParticleDeathCriteria::create()
{
	return std::make_shared<BelowPlaneParticleDeathCriteria>();
}

std::shared_ptr<ParticleDeathCriteria> BelowPlaneParticleDeathCriteria::create(DataFileReadInterface & reader)
{
	float v[cms_belowPlaneFloats];
	// v[0] to v[2] become the normal and v[3] becomes d, in the same order that write stores them.
	ParticleFloatForm::read(reader, cms_tag, cms_belowPlaneVersion, v, cms_belowPlaneFloats);
	return std::make_shared<BelowPlaneParticleDeathCriteria>(Plane(Vector(v[0], v[1], v[2]), v[3]));
}

BelowPlaneParticleDeathCriteria::BelowPlaneParticleDeathCriteria() :
	BelowPlaneParticleDeathCriteria(Plane())
{
}

BelowPlaneParticleDeathCriteria::BelowPlaneParticleDeathCriteria(Plane const & plane) :
	ParticleDeathCriteria(),
	m_plane(plane)
{
}

BelowPlaneParticleDeathCriteria::~BelowPlaneParticleDeathCriteria() = default;

bool BelowPlaneParticleDeathCriteria::isDead(Particle const & particle) const
{
	// For a normal (0, 1, 0) with d 0, a particle at y = -0.5 gives -0.5 and dies, while one at y
	// = 0 lives.
	return m_plane.computeDistanceTo(particle.position) < 0.0f;
}

char const * BelowPlaneParticleDeathCriteria::getTypeName() const
{
	return "BelowPlane";
}

std::shared_ptr<ParticleDeathCriteria> BelowPlaneParticleDeathCriteria::clone() const
{
	return std::make_shared<BelowPlaneParticleDeathCriteria>(m_plane);
}

void BelowPlaneParticleDeathCriteria::encode(DataEncoder & encoder) const
{
	Vector const & normal = m_plane.getNormal();
	// The pitch is the normal's elevation, negated, and the yaw is its heading from +z towards +x.
	// A normal (0, 1, 0) gives pitch -90 and yaw atan2(0, 0) = 0. For the distance, a plane y = 2
	// (normal up, d -2) shows 2.
	encoder.setFloat("pitch", std::atan2(-normal.y, std::sqrt(normal.x * normal.x + normal.z * normal.z)) * cms_degreesPerRadian);
	encoder.setFloat("yaw", std::atan2(normal.x, normal.z) * cms_degreesPerRadian);
	encoder.setFloat("distance", -m_plane.getD());
}

void BelowPlaneParticleDeathCriteria::decode(DataEncoder const & encoder)
{
	// What encode would show now, so that a missing field keeps its value.
	DataEncoder current;
	encode(current);
	float pitch = 0.0f;
	float yaw = 0.0f;
	float distance = 0.0f;
	static_cast<void>(current.getFloat("pitch", pitch));
	static_cast<void>(current.getFloat("yaw", yaw));
	static_cast<void>(current.getFloat("distance", distance));
	// With none of the three fields given, the plane is left untouched, so a normal that is not
	// unit length survives. Any single field rebuilds the plane from angles, which makes the
	// normal unit length.
	if (!encoder.hasEntry("pitch") && !encoder.hasEntry("yaw") && !encoder.hasEntry("distance"))
		return;
	static_cast<void>(encoder.getFloat("pitch", pitch));
	static_cast<void>(encoder.getFloat("yaw", yaw));
	static_cast<void>(encoder.getFloat("distance", distance));

	// The forward axis of an identity transform turned by the yaw and then the pitch.
	float const pitchRadians = pitch * cms_radiansPerDegree;
	float const yawRadians = yaw * cms_radiansPerDegree;
	// Pitch -90 and yaw 0 give (0·0, 1, 1·0) = (0, 1, 0), the normal that encode turned into those
	// angles.
	Vector const normal(std::sin(yawRadians) * std::cos(pitchRadians), -std::sin(pitchRadians), std::cos(yawRadians) * std::cos(pitchRadians));
	// d is the negated distance, mirroring encode.
	m_plane.set(normal, -distance);
}

void BelowPlaneParticleDeathCriteria::write(DataFileWriteInterface & writer) const
{
	Vector const & normal = m_plane.getNormal();
	// The file stores the raw normal and d rather than angles, so a normal of any length passes
	// through write and create(reader) unchanged.
	float const v[cms_belowPlaneFloats] = {normal.x, normal.y, normal.z, m_plane.getD()};
	ParticleFloatForm::write(writer, cms_tag, cms_belowPlaneVersion, v, cms_belowPlaneFloatNames, cms_belowPlaneFloats);
}

Plane const & BelowPlaneParticleDeathCriteria::getPlane() const
{
	return m_plane;
}
