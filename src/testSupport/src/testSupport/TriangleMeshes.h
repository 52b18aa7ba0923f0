#ifndef INCLUDED_TriangleMeshes_H
#define INCLUDED_TriangleMeshes_H

#include "shared/core/Types.h"
#include "shared/math/IndexedTriangleList.h"

#include <vector>

class RandomGenerator;

// Seeded meshes and segments for tests and benchmarks of collision and picking.
namespace TriangleMeshes
{
	struct Segment
	{
		Vector start;
		Vector end;
	};

	// Separate triangles with corners within triangleSize of a centre somewhere in the cube
	// of the given half size around the origin, facing every way.
	IndexedTriangleList makeTriangleSoup(int32 seed, int triangleCount, float halfSize, float triangleSize);
	// A rolling height field in the x-z plane, facing up: (side - 1)² × 2 triangles.
	IndexedTriangleList makeTerrain(int32 seed, int verticesPerSide, float spacing, float heightRange);
	// Rocks (twenty-sided, facing out) of radius 0.5 to rockSize strewn through the cube of
	// the given half size: 20 triangles and 12 positions each.
	IndexedTriangleList makeRockField(int32 seed, int rockCount, float halfSize, float rockSize);
	// Segments between random points of the cube of the given half size, at most maximumLength long.
	std::vector<Segment> makeSegments(int32 seed, int count, float halfSize, float maximumLength);
}

#endif
