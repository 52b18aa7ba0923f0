#ifndef INCLUDED_GroundBlocks_H
#define INCLUDED_GroundBlocks_H

#include "shared/math/Vector2d.h"

#include <vector>

// A solid block of the ground between x0..x1 and z0..z1 as one boundary loop of a zone's
// collision: its walls face outwards, so a segment that enters the block from any side is cut.
std::vector<Vector2d> makeGroundBlock(float x0, float z0, float x1, float z1);

#endif
