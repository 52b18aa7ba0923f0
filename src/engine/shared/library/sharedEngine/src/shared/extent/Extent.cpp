/*
 * Gives every extent its defaults: segment tests answer with the bounding sphere alone, finishing
 * does nothing, and neither downcast names a subclass.
 */
#include "shared/extent/Extent.h"

#include "shared/math/AxisAlignedBox.h"

Extent::Extent() :
	m_sphere()
{
}

Extent::~Extent() = default;

bool Extent::intersect(Vector const & start, Vector const & end) const
{
	return m_sphere.intersectsLineSegment(start, end);
}

bool Extent::intersect(Vector const & start, Vector const & end, Vector & point) const
{
	return m_sphere.intersectsLineSegment(start, end, point);
}

bool Extent::intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	return m_sphere.intersectsLineSegment(start, end, point, normal);
}

// Empty, so kinds with nothing to build after reading need not override it.
void Extent::finishCreation()
{
}

IndexedTriangleListExtent const * Extent::asIndexedTriangleListExtent() const
{
	return nullptr;
}

CompositeExtent const * Extent::asCompositeExtent() const
{
	return nullptr;
}
