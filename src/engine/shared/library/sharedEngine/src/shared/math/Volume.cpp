/*
 * Holds a volume's planes in a vector, with FATAL on any index outside it, and tests spheres
 * against them plane by plane.
 */
#include "shared/math/Volume.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Sphere.h"

Volume::Volume() :
	m_planes()
{
}

// A zero or negative count gives an empty volume.
Volume::Volume(int const count) :
	m_planes(count > 0 ? static_cast<size_t>(count) : 0u)
{
}

int Volume::getNumberOfPlanes() const
{
	return static_cast<int>(m_planes.size());
}

Plane const & Volume::getPlane(int const index) const
{
	FATAL(index < 0 || index >= getNumberOfPlanes(), ("Invalid index %i", index));
	return m_planes[static_cast<size_t>(index)];
}

void Volume::setPlane(int const index, Plane const & plane)
{
	FATAL(index < 0 || index >= getNumberOfPlanes(), ("Invalid index %i", index));
	m_planes[static_cast<size_t>(index)] = plane;
}

void Volume::addPlane(Plane const & plane)
{
	m_planes.push_back(plane);
}

bool Volume::intersects(Sphere const & sphere) const
{
	// Passing every plane does not prove overlap: a sphere just past a corner can clear each plane
	// alone and still count.
	for (Plane const & plane : m_planes)
		if (plane.computeDistanceTo(sphere.getCentre()) > sphere.getRadius())
			return false;
	return true;
}
