/*
 * Collides the motion with a plane. move finds where this step's straight path meets the plane, or
 * where a position already behind it projects onto it. It then reflects the velocity, scatters it
 * with a generator seeded from the hit point, bends it toward the plane, scales it and puts the
 * position at the hit. Tools see the plane as pitch, yaw and distance, while the file keeps the
 * raw normal and d.
 */
#include "shared/particle/PhysicsPlaneParticleModifier.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/math/Math.h"
#include "shared/math/Transform.h"
#include "shared/random/RandomGenerator.h"

#include <algorithm>
#include <bit>

namespace PhysicsPlaneParticleModifierNamespace
{
	// The test compares squares, so magnitudeSquared is checked against 1e-12.
	float const cms_planeMinimumNormalLength = 1.0e-6f;

	bool hasPlaneNormal(Plane const & plane)
	{
		return plane.getNormal().magnitudeSquared() >= cms_planeMinimumNormalLength * cms_planeMinimumNormalLength;
	}
}

using namespace PhysicsPlaneParticleModifierNamespace;

PhysicsPlaneParticleModifier::PhysicsPlaneParticleModifier() :
	plane(Vector(0.0f, 1.0f, 0.0f), 0.0f),
	bounceRandomness(ParticleCurve<float>::make({{0.0f, 0.0f}})),
	convertToSlide(ParticleCurve<float>::make({{0.0f, 0.0f}})),
	velocityScale(ParticleCurve<float>::make({{0.0f, 0.7f}}))
{
}

void PhysicsPlaneParticleModifier::move(ParticleMotion & motion, float const seconds, ParticleEmitter const *) const
{
	// A plane without a usable normal leaves the motion as it is.
	if (!hasPlaneNormal(plane))
		return;
	Vector const & n = plane.getNormal();
	float const d = plane.getD();
	Vector const & x = motion.position;
	Vector const end = x + motion.velocity * seconds;

	float const startDistance = plane.computeDistanceTo(x);
	float const endDistance = plane.computeDistanceTo(end);
	Vector hit;
	// A product at or below 1e-5 means the ends lie on opposite sides, or one end is near the
	// plane. Start 2 and end -2 give a span of 4 and t 0.5, the midpoint; a zero span gives t 0,
	// so the hit is at x. Otherwise both ends lie on one side: in front the step returns, and
	// behind x moves back along the normal by its distance.
	if (startDistance * endDistance <= 0.00001f)
	{
		float const span = startDistance - endDistance;
		float const t = span != 0.0f ? std::clamp(startDistance / span, 0.0f, 1.0f) : 0.0f;
		hit = x + (end - x) * t;
	}
	else if (startDistance >= 0.0f)
		return;
	else
		hit = x - n * startDistance;

	// Mirrors the velocity across the plane: v (1, -2, 0) on the normal (0, 1, 0) has v.n -2 and
	// becomes (1, 2, 0).
	Vector reflected = motion.velocity - n * (2.0f * motion.velocity.dot(n));

	float const bounce = bounceRandomness(motion.age);
	if (bounce > 0.0f)
	{
		// Seeded from the hit point, so that the same hit always scatters the same way.
		RandomGenerator generator(std::bit_cast<int32>(hit.dot(Vector(11.0f, 101.0f, 1009.0f))));
		float const qx = generator.random(-1.0f, 1.0f);
		float const qy = generator.random(-1.0f, 1.0f);
		float const qz = generator.random(-1.0f, 1.0f);
		Vector q(qx, qy, qz);
		float const speed = reflected.magnitude();
		float const length = q.magnitude();
		// q, drawn from the unit cube, takes the reflected speed and is flipped to the plane's
		// front side. A q too short to scale is replaced by the normal at that speed.
		if (length > 0.01f)
		{
			q *= speed / length;
			if (q.dot(n) < 0.0f)
				q = -q;
		}
		else
			q = n * speed;
		// A bounce of 1 takes q outright; 0.5 lands halfway between q and the reflection.
		reflected += (q - reflected) * bounce;
	}

	float const slide = convertToSlide(motion.age);
	// Bends the direction toward the plane by the slide fraction, then restores the speed measured
	// before the bend.
	if (slide > 0.0f)
	{
		float const speed = reflected.magnitude();
		Vector const projected = reflected - n * (n.dot(reflected) + d);
		Vector direction = reflected + (projected - reflected) * slide;
		static_cast<void>(direction.normalize());
		reflected = direction * speed;
	}

	// The default scale of 0.7 turns a speed of 10 into 7.
	motion.velocity = reflected * velocityScale(motion.age);
	float const hitDistance = plane.computeDistanceTo(hit);
	// A hit still behind the plane is pushed out along the normal by its distance.
	motion.position = hitDistance >= 0.0f ? hit : hit - n * hitDistance;
}

// The normal is shown as its phi and theta in degrees, and the distance as -d.
void PhysicsPlaneParticleModifier::encode(DataEncoder & encoder) const
{
	DataEncoder planeFields;
	planeFields.setFloat("pitch", Math::radiansToDegrees(plane.getNormal().phi()));
	planeFields.setFloat("yaw", Math::radiansToDegrees(plane.getNormal().theta()));
	planeFields.setFloat("distance", -plane.getD());
	encoder.setSubEncoder("Plane", planeFields);

	DataEncoder collision;
	bounceRandomness.encode(collision, "bounce randomness by particle age");
	convertToSlide.encode(collision, "convert to slide by particle age");
	velocityScale.encode(collision, "velocity scale by particle age");
	encoder.setSubEncoder("Collision", collision);
}

// The normal comes back as the forward axis of a frame turned by the yaw, then the pitch.
void PhysicsPlaneParticleModifier::decode(DataEncoder const & encoder)
{
	DataEncoder planeFields;
	if (encoder.getSubEncoder("Plane", planeFields))
	{
		float pitch = 0.0f;
		float yaw = 0.0f;
		// A missing pitch or yaw counts as 0, while a missing distance keeps the current one.
		float distance = -plane.getD();
		static_cast<void>(planeFields.getFloat("pitch", pitch));
		static_cast<void>(planeFields.getFloat("yaw", yaw));
		static_cast<void>(planeFields.getFloat("distance", distance));
		Transform frame;
		frame.yaw_l(Math::degreesToRadians(yaw));
		frame.pitch_l(Math::degreesToRadians(pitch));
		plane.set(frame.getAxisK(), -distance);
	}

	DataEncoder collision;
	if (encoder.getSubEncoder("Collision", collision))
	{
		bounceRandomness.decode(collision, "bounce randomness by particle age");
		convertToSlide.decode(collision, "convert to slide by particle age");
		velocityScale.decode(collision, "velocity scale by particle age");
	}
}

void PhysicsPlaneParticleModifier::load(DataFileReadInterface & reader)
{
	enterVersionForm(reader, makeTag("0000"));
	reader.enterChunk(makeTag("DATA"));
	float const a = reader.readFloat();
	float const b = reader.readFloat();
	float const c = reader.readFloat();
	float const d = reader.readFloat();
	reader.exitChunk();
	plane.set(Vector(a, b, c), d);
	// The curves are read in the order bounce, velocity scale, slide, which differs from the
	// member order; save writes them in this same order.
	bounceRandomness.read(reader);
	velocityScale.read(reader);
	convertToSlide.read(reader);
	reader.exitForm();
	WARNING(!hasPlaneNormal(plane), ("%s: physics plane without a normal does nothing", reader.getFileName().getString()));
}

void PhysicsPlaneParticleModifier::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(makeTag("0000"));
	writer.insertChunk(makeTag("DATA"));
	writer.writeFloat(plane.getNormal().x, "a");
	writer.writeFloat(plane.getNormal().y, "b");
	writer.writeFloat(plane.getNormal().z, "c");
	// d is written as stored, not negated as encode shows it.
	writer.writeFloat(plane.getD(), "d");
	writer.exitChunk();
	bounceRandomness.write(writer);
	velocityScale.write(writer);
	convertToSlide.write(writer);
	writer.exitForm();
}
