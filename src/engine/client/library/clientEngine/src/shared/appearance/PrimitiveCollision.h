#ifndef INCLUDED_PrimitiveCollision_H
#define INCLUDED_PrimitiveCollision_H

#include <memory>
#include <vector>

class Extent;
class ShaderPrimitive;
class Vector;

// The segment tests of appearances made of drawables: the render extent's sphere and box
// first (none: no hit), then the drawables in order.
namespace PrimitiveCollision
{
	typedef std::vector<std::shared_ptr<ShaderPrimitive>> Primitives;

	bool collideAny(std::shared_ptr<Extent const> const & renderExtent, Primitives const & primitives, Vector const & start, Vector const & end);
	// The hit nearest to the start over all drawables; the normal is normalized. Normal and
	// primitive are optional.
	bool collideNearest(std::shared_ptr<Extent const> const & renderExtent, Primitives const & primitives, Vector const & start, Vector const & end, Vector & hitPoint, Vector * normal, std::shared_ptr<ShaderPrimitive> * hitPrimitive);
}

#endif
