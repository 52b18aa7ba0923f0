/*
 * Corners in order: (x0,z0), (x1,z0), (x1,z1), (x0,z1).
 */
#include "testSupport/GroundBlocks.h"

std::vector<Vector2d> makeGroundBlock(float const x0, float const z0, float const x1, float const z1)
{
	return {Vector2d(x0, z0), Vector2d(x1, z0), Vector2d(x1, z1), Vector2d(x0, z1)};
}
