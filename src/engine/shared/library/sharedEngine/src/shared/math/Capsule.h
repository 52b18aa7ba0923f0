#ifndef INCLUDED_Capsule_H
#define INCLUDED_Capsule_H

#include "shared/math/Vector.h"

// A segment swept by a sphere; used by debug drawing.
class Capsule
{
public:
	constexpr Capsule(Vector const & start, Vector const & end, float const radius) : m_start(start), m_end(end), m_radius(radius) {}

	Vector const & getStart() const { return m_start; }
	Vector const & getEnd() const { return m_end; }
	float getRadius() const { return m_radius; }

private:
	Vector m_start;
	Vector m_end;
	float m_radius;
};

#endif
