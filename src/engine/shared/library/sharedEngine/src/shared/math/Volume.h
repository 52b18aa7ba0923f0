#ifndef INCLUDED_Volume_H
#define INCLUDED_Volume_H

#include "shared/math/Plane.h"

#include <vector>

class Sphere;

// A convex set of planes whose normals point out of the volume, such as a view frustum.
class Volume
{
public:
	Volume();
	// count default planes, to be set afterwards.
	explicit Volume(int count);

	int getNumberOfPlanes() const;
	Plane const & getPlane(int index) const;
	void setPlane(int index, Plane const & plane);
	void addPlane(Plane const & plane);

	// False at the first plane the centre lies more than the radius outside of; a volume
	// without planes holds every sphere.
	bool intersects(Sphere const & sphere) const;

private:
	std::vector<Plane> m_planes;
};

#endif
