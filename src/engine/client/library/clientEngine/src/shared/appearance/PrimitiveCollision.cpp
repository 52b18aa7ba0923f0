/*
 * Tests a segment against appearances made of drawables. A shared prefilter fails the test unless
 * the render extent's sphere and box both meet the segment; then the drawables are asked in list
 * order. collideAny stops at the first drawable that reports a hit. collideNearest asks every
 * drawable, giving each the segment cut short by the hits before it, and reports the last hit's
 * point and, when asked for, its normal and drawable.
 */
#include "shared/appearance/PrimitiveCollision.h"

#include "shared/graphics/ShaderPrimitive.h"

#include "shared/extent/Extent.h"
#include "shared/math/AxisAlignedBox.h"

namespace PrimitiveCollisionNamespace
{
	bool passesRenderExtent(std::shared_ptr<Extent const> const & extent, Vector const & start, Vector const & end)
	{
		// Without a render extent there is nothing to prefilter with, and nothing is hit.
		return extent && extent->getSphere().intersectsLineSegment(start, end) && extent->getBoundingBox().intersectsSegment(start, end);
	}
}

using namespace PrimitiveCollisionNamespace;

bool PrimitiveCollision::collideAny(std::shared_ptr<Extent const> const & renderExtent, Primitives const & primitives, Vector const & start, Vector const & end)
{
	if (!passesRenderExtent(renderExtent, start, end))
		return false;
	for (std::shared_ptr<ShaderPrimitive> const & primitive : primitives)
		if (primitive->intersect(start, end))
			return true;
	return false;
}

bool PrimitiveCollision::collideNearest(std::shared_ptr<Extent const> const & renderExtent, Primitives const & primitives, Vector const & start, Vector const & end, Vector & hitPoint, Vector * const normal, std::shared_ptr<ShaderPrimitive> * const hitPrimitive)
{
	if (!passesRenderExtent(renderExtent, start, end))
		return false;

	// Each hit shortens the segment for the primitives after it, so the last hit is the nearest.
	Vector nearest = end;
	Vector nearestNormal;
	std::shared_ptr<ShaderPrimitive> const * nearestPrimitive = nullptr;
	for (std::shared_ptr<ShaderPrimitive> const & primitive : primitives)
	{
		// The same variable is both the end passed in and the point written out, so a drawable
		// that hits moves the end closer for the ones after it. Only the overload that takes a
		// normal fills nearestNormal.
		bool const hit = normal ? primitive->intersect(start, nearest, nearest, nearestNormal) : primitive->intersect(start, nearest, nearest);
		if (hit)
			nearestPrimitive = &primitive;
	}
	if (!nearestPrimitive)
		return false;

	hitPoint = nearest;
	if (normal)
	{
		// A drawable's normal may not be unit length, so it is normalized here; the result of
		// normalize is ignored.
		static_cast<void>(nearestNormal.normalize());
		*normal = nearestNormal;
	}
	if (hitPrimitive)
		*hitPrimitive = *nearestPrimitive;
	return true;
}
