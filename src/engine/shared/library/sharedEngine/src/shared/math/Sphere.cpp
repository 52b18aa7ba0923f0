/*
 * Keeps a centre and a radius, checked on every path that sets the radius, and answers sphere and
 * segment queries. The segment overloads that return a point share findSphereEntry, which gives
 * the entry point and the outward normal.
 */
#include "shared/math/Sphere.h"

#include "shared/core/ErrorReporter.h"

#include <algorithm>
#include <cmath>

namespace SphereNamespace
{
	void checkRadius(float const radius)
	{
		// Written so that NaN fails too; -0 is accepted.
		FATAL(!(radius >= 0.0f), ("Sphere built with negative radius %f", static_cast<double>(radius)));
	}

	// Treats the segment as a ray from start along its unit direction. p is the distance along the
	// ray to the point nearest the centre, e is the squared distance from the centre to the ray,
	// and s is the distance to the first crossing.
	bool findSphereEntry(Vector const & centre, float const radius, Vector const & start, Vector const & end, Vector & point, Vector & normal)
	{
		float const radiusSquared = radius * radius;
		Vector direction = end - start;
		// A point-length segment inside the sphere reports the nearest surface point. A start at
		// the exact centre uses unitY.
		if (!direction.normalize())
		{
			// No direction: the segment is a point.
			if ((start - centre).magnitudeSquared() >= radiusSquared)
				return false;
			Vector outwards = start - centre;
			if (!outwards.normalize())
				outwards = Vector::unitY;
			point = centre + outwards * radius;
			normal = outwards;
			return true;
		}

		Vector const toCentre = centre - start;
		float const b = toCentre.magnitudeSquared();
		float const p = direction.dot(toCentre);
		// The start is outside and the centre lies behind it, so the ray heads away.
		if (b > radiusSquared && p < 0.0f)
			return false;
		float const e = b - p * p;
		if (e > radiusSquared)
			return false;
		// With centre 0, radius 1 and a start at (-3,0,0) heading towards +x, b is 9, p is 3 and e
		// is 0, so s is 2, the point is (-1,0,0) and the normal is (-1,0,0). s is negative when
		// the start is inside.
		float const s = p - std::sqrt(radiusSquared - e);
		// From outside, a segment shorter than s stops before reaching the sphere.
		if (b >= radiusSquared && (end - start).magnitudeSquared() < s * s)
			return false;
		point = start + direction * s;
		normal = (point - centre) / radius;
		return true;
	}
}

using namespace SphereNamespace;

Sphere::Sphere(Vector const & centre, float const radius) :
	m_centre(centre),
	m_radius(radius)
{
	checkRadius(radius);
}

void Sphere::set(Vector const & centre, float const radius)
{
	checkRadius(radius);
	m_centre = centre;
	m_radius = radius;
}

void Sphere::setRadius(float const radius)
{
	checkRadius(radius);
	m_radius = radius;
}

void Sphere::grow(Sphere const & other)
{
	float const distanceSquared = (other.m_centre - m_centre).magnitudeSquared();
	float const radiusDifference = m_radius - other.m_radius;
	// One sphere holds the other when the centre distance is at most the radius difference; the
	// larger of the two is kept.
	if (distanceSquared <= radiusDifference * radiusDifference)
	{
		if (m_radius > other.m_radius)
			return;
		set(other.m_centre, other.m_radius);
		return;
	}

	float const distance = std::sqrt(distanceSquared);
	// The new diameter runs from the far side of one sphere to the far side of the other. Radii 1
	// at centres 0 and (4,0,0) give radius 3, and the centre moves 2 to (2,0,0).
	float const radius = (other.m_radius + m_radius + distance) * 0.5f;
	set(m_centre + (other.m_centre - m_centre) * ((radius - m_radius) / distance), radius);
}

bool Sphere::intersects(Sphere const & other) const
{
	float const reach = m_radius + other.m_radius;
	return (other.m_centre - m_centre).magnitudeSquared() < reach * reach;
}

bool Sphere::intersectsLineSegment(Vector const & start, Vector const & end) const
{
	float const radiusSquared = m_radius * m_radius;
	Vector const direction = end - start;
	float const lengthSquared = direction.magnitudeSquared();
	// Lengths up to 0.01 are too short to divide by safely.
	if (lengthSquared > 1e-4f)
	{
		// Clamped projection of the centre onto the segment finds its nearest point.
		float const u = std::clamp((m_centre - start).dot(direction) / lengthSquared, 0.0f, 1.0f);
		return (start + direction * u - m_centre).magnitudeSquared() <= radiusSquared;
	}
	// Very short: only ends strictly inside count.
	return (m_centre - end).magnitudeSquared() < radiusSquared || (m_centre - start).magnitudeSquared() < radiusSquared;
}

bool Sphere::intersectsLineSegment(Vector const & start, Vector const & end, Vector & point) const
{
	Vector normal;
	return findSphereEntry(m_centre, m_radius, start, end, point, normal);
}

bool Sphere::intersectsLineSegment(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	return findSphereEntry(m_centre, m_radius, start, end, point, normal);
}
