#ifndef INCLUDED_Extent_H
#define INCLUDED_Extent_H

#include "shared/math/Sphere.h"

class AxisAlignedBox;
class CompositeExtent;
class DataFileWriteInterface;
class IndexedTriangleListExtent;
class PackedArgb;
class Transform;

// The collision and picking shape of appearances and objects: a bounding sphere for quick
// rejection and an exact shape. Segments, points and normals are in the extent's own space.
// Shared through shared pointers; complete after its constructor and finishCreation.
class Extent
{
public:
	Extent();
	virtual ~Extent();
	Extent(Extent const &) = delete;
	Extent & operator=(Extent const &) = delete;

	virtual AxisAlignedBox getBoundingBox() const = 0;

	// The base answers with the bounding sphere alone.
	virtual bool intersect(Vector const & start, Vector const & end) const;
	virtual bool intersect(Vector const & start, Vector const & end, Vector & point) const;
	virtual bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const;

	// The option goes unchanged to the debug renderer, which takes it as depth testing.
	virtual void debugDraw(Transform const & transform, PackedArgb colour, bool option) const = 0;
	virtual void write(DataFileWriteInterface & writer) const = 0;

	// Work that must wait until the extent is fully read (children, octrees).
	virtual void finishCreation();

	virtual IndexedTriangleListExtent const * asIndexedTriangleListExtent() const;
	virtual CompositeExtent const * asCompositeExtent() const;

	Sphere const & getSphere() const { return m_sphere; }
	void setSphere(Sphere const & sphere) { m_sphere = sphere; }

private:
	Sphere m_sphere;
};

#endif
