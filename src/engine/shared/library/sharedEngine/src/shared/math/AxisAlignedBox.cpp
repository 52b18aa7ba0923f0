/*
 * Answers containment, corner and segment queries on a box held as a min and a max corner. The
 * segment tests share one path: findBoxEntry picks findEntryFromInside or findEntryFromOutside by
 * whether the start is in the box. Both walk the six planes from getFacePlane, keep one face by
 * its crossing fraction and confirm the point with withinFace. Face % 3 is the face's axis, and
 * faces below 3 lie at max.
 */
#include "shared/math/AxisAlignedBox.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Plane.h"

#include <algorithm>

namespace AxisAlignedBoxNamespace
{
	int const cms_numberOfBoxFaces = 6;

	// Faces 0 to 2 are the max faces of x, y and z, faces 3 to 5 the min faces; every
	// normal points out of the box.
	Plane getFacePlane(AxisAlignedBox const & box, int const face)
	{
		Vector const & min = box.getMin();
		Vector const & max = box.getMax();
		switch (face)
		{
		case 0: return Plane(Vector(1.0f, 0.0f, 0.0f), -max.x);
		case 1: return Plane(Vector(0.0f, 1.0f, 0.0f), -max.y);
		case 2: return Plane(Vector(0.0f, 0.0f, 1.0f), -max.z);
		case 3: return Plane(Vector(-1.0f, 0.0f, 0.0f), min.x);
		case 4: return Plane(Vector(0.0f, -1.0f, 0.0f), min.y);
		default: return Plane(Vector(0.0f, 0.0f, -1.0f), min.z);
		}
	}

	int getFaceAxis(int const face)
	{
		return face % 3;
	}

	float & boxComponent(Vector & v, int const axis)
	{
		return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
	}

	float boxComponent(Vector const & v, int const axis)
	{
		return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
	}

	bool withinFace(AxisAlignedBox const & box, int const face, Vector const & point)
	{
		// Only the two axes along the face are checked, with bounds included; the face's own axis
		// is skipped, since the point lies on that plane already.
		int const faceAxis = getFaceAxis(face);
		for (int axis = 0; axis < 3; ++axis)
		{
			if (axis == faceAxis)
				continue;
			float const value = boxComponent(point, axis);
			if (value < boxComponent(box.getMin(), axis) || value > boxComponent(box.getMax(), axis))
				return false;
		}
		return true;
	}

	// From outside: the face the segment moves into with the largest crossing fraction;
	// equal fractions keep the lower face, and a crossing at the start is never taken.
	bool findEntryFromOutside(AxisAlignedBox const & box, Vector const & start, Vector const & end, Vector & point, int & face)
	{
		Vector const direction = end - start;
		// Starting at 0 with a strict comparison leaves a crossing at the very start unused. For
		// the unit box, start (-2,0,0) and end (2,0,0) leave only face 3 facing the motion,
		// crossed at fraction 0.375 at (-0.5,0,0).
		float best = 0.0f;
		face = -1;
		for (int candidate = 0; candidate < cms_numberOfBoxFaces; ++candidate)
		{
			Plane const plane = getFacePlane(box, candidate);
			if (!(plane.getNormal().dot(direction) < 0.0f))
				continue;
			float t = 0.0f;
			if (plane.findIntersection(start, end, t) && t > best)
			{
				best = t;
				face = candidate;
			}
		}
		if (face < 0)
			return false;
		point = start + direction * best;
		// The last entry plane can still be crossed outside the face itself, and then the segment
		// misses the box.
		return withinFace(box, face, point);
	}

	// From inside: the face through which the line came in, found by running back from
	// the start to a point that is surely outside. A segment of no length has no line, so
	// the nearest face stands in and the start is projected onto it.
	bool findEntryFromInside(AxisAlignedBox const & box, Vector const & start, Vector const & end, Vector & point, int & face)
	{
		Vector direction = end - start;
		face = -1;
		if (direction.normalize())
		{
			// direction is unit length here, and no two points of the box lie more than twice the
			// radius apart, so this point is outside wherever the start sits in the box.
			Vector const farPoint = start - direction * (2.0f * box.getRadius() + 1.0f);
			// Any fraction below 2 beats this start value; the smallest is the first face plane
			// the backward run meets, the one the line entered through.
			float best = 2.0f;
			for (int candidate = 0; candidate < cms_numberOfBoxFaces; ++candidate)
			{
				Plane const plane = getFacePlane(box, candidate);
				// Only faces turned towards the backward run, away from the motion, can be the
				// ones it leaves by.
				if (!(plane.getNormal().dot(-direction) > 0.0f))
					continue;
				float t = 0.0f;
				if (plane.findIntersection(start, farPoint, t) && t < best)
				{
					best = t;
					face = candidate;
				}
			}
			if (face >= 0)
				point = start + (farPoint - start) * best;
		}
		if (face < 0)
		{
			float nearest = 0.0f;
			for (int candidate = 0; candidate < cms_numberOfBoxFaces; ++candidate)
			{
				// Negated so that the smallest value marks the face plane nearest the start; ties
				// keep the lower face.
				float const distance = -getFacePlane(box, candidate).computeDistanceTo(start);
				if (face < 0 || distance < nearest)
				{
					nearest = distance;
					face = candidate;
				}
			}
			point = start;
		}

		// The entry point lies on the face by construction; rounding is not let move it off.
		int const faceAxis = getFaceAxis(face);
		for (int axis = 0; axis < 3; ++axis)
			boxComponent(point, axis) = std::clamp(boxComponent(point, axis), boxComponent(box.getMin(), axis), boxComponent(box.getMax(), axis));
		boxComponent(point, faceAxis) = face < 3 ? boxComponent(box.getMax(), faceAxis) : boxComponent(box.getMin(), faceAxis);
		return withinFace(box, face, point);
	}

	bool findBoxEntry(AxisAlignedBox const & box, Vector const & start, Vector const & end, Vector & point, Vector * const normal)
	{
		Vector hit;
		int face = -1;
		bool const found = box.contains(start)
			? findEntryFromInside(box, start, end, hit, face)
			: findEntryFromOutside(box, start, end, hit, face);
		if (!found)
			return false;
		point = hit;
		if (normal)
			*normal = getFacePlane(box, face).getNormal();
		return true;
	}
}

using namespace AxisAlignedBoxNamespace;

// Side 1, centred on the origin.
AxisAlignedBox const AxisAlignedBox::unitBox(Vector(-0.5f, -0.5f, -0.5f), Vector(0.5f, 0.5f, 0.5f));

void AxisAlignedBox::grow(Vector const & point)
{
	// Each axis grows on its own; on the default empty box the first point becomes both min and
	// max, since every coordinate is at most FLT_MAX and at least -FLT_MAX.
	m_min.set(std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z));
	m_max.set(std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z));
}

void AxisAlignedBox::grow(AxisAlignedBox const & other)
{
	grow(other.m_min);
	grow(other.m_max);
}

bool AxisAlignedBox::isEmpty() const
{
	// A box whose min equals its max on an axis, such as one grown by a single point, is not
	// empty.
	return m_min.x > m_max.x || m_min.y > m_max.y || m_min.z > m_max.z;
}

Vector AxisAlignedBox::getCentre() const
{
	return (m_min + m_max) * 0.5f;
}

float AxisAlignedBox::getRadius() const
{
	return (m_max - getCentre()).magnitude();
}

bool AxisAlignedBox::contains(Vector const & point) const
{
	return point.x >= m_min.x && point.x <= m_max.x
		&& point.y >= m_min.y && point.y <= m_max.y
		&& point.z >= m_min.z && point.z <= m_max.z;
}

Vector AxisAlignedBox::getCorner(int const index) const
{
	FATAL(index < 0 || index > 7, ("index %i out of range (0..7)", index));
	// Worked: index 5 gives (5 & 3) = 1, so max x, max y (5 is 4 or more) and max z; indices 0 to
	// 3 run max x min z, max x max z, min x max z, min x min z.
	float const x = (index & 3) < 2 ? m_max.x : m_min.x;
	float const y = index < 4 ? m_min.y : m_max.y;
	float const z = ((index & 3) == 1 || (index & 3) == 2) ? m_max.z : m_min.z;
	return Vector(x, y, z);
}

bool AxisAlignedBox::intersectsSegment(Vector const & start, Vector const & end) const
{
	// No entry point is wanted here, so an inside start answers at once without the backward
	// search.
	if (contains(start))
		return true;
	Vector point;
	int face = -1;
	return findEntryFromOutside(*this, start, end, point, face);
}

bool AxisAlignedBox::intersectsSegment(Vector const & start, Vector const & end, Vector & point) const
{
	return findBoxEntry(*this, start, end, point, nullptr);
}

bool AxisAlignedBox::intersectsSegment(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	return findBoxEntry(*this, start, end, point, &normal);
}
