/*
 * Builds seeded test geometry: each function makes its own RandomGenerator from the seed and draws
 * from it in a fixed order, so reordering the draws changes what a seed produces. The mesh
 * builders fill position and 16-bit index vectors and pass both to IndexedTriangleList, while
 * makeSegments returns start and end pairs.
 */
#include "testSupport/TriangleMeshes.h"

#include "shared/random/RandomGenerator.h"

#include <cmath>

IndexedTriangleList TriangleMeshes::makeTriangleSoup(int32 const seed, int const triangleCount, float const halfSize, float const triangleSize)
{
	RandomGenerator random(seed);
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	positions.reserve(static_cast<size_t>(triangleCount) * 3);
	indices.reserve(static_cast<size_t>(triangleCount) * 3);
	for (int triangle = 0; triangle < triangleCount; ++triangle)
	{
		Vector const centre(random.random(-halfSize, halfSize), random.random(-halfSize, halfSize), random.random(-halfSize, halfSize));
		for (int corner = 0; corner < 3; ++corner)
		{
			// Indices count the positions pushed so far, giving 0, 1, 2 and then 3, 4, 5, so no
			// corner is shared between triangles.
			indices.push_back(static_cast<uint16>(positions.size()));
			// The length passed to randomVector lies between a fifth of triangleSize and
			// triangleSize.
			positions.push_back(centre + random.randomVector(random.random(0.2f * triangleSize, triangleSize)));
		}
	}
	return IndexedTriangleList(positions, indices);
}

IndexedTriangleList TriangleMeshes::makeTerrain(int32 const seed, int const verticesPerSide, float const spacing, float const heightRange)
{
	RandomGenerator random(seed);
	float const phaseX = random.random(0.0f, 6.0f);
	float const phaseZ = random.random(0.0f, 6.0f);
	// Centres the grid on the origin: with 5 vertices per side and spacing 2, origin is -4 and x
	// and z run from -4 to 4.
	float const origin = -0.5f * spacing * static_cast<float>(verticesPerSide - 1);

	std::vector<Vector> positions;
	positions.reserve(static_cast<size_t>(verticesPerSide * verticesPerSide));
	for (int row = 0; row < verticesPerSide; ++row)
		for (int column = 0; column < verticesPerSide; ++column)
		{
			float const x = origin + spacing * static_cast<float>(column);
			float const z = origin + spacing * static_cast<float>(row);
			// Height is at most half of heightRange either way from the sine-cosine product, plus
			// noise within a hundredth of heightRange.
			float const height = heightRange * (0.5f * std::sin(x * 0.05f + phaseX) * std::cos(z * 0.07f + phaseZ) + 0.01f * random.random(-1.0f, 1.0f));
			positions.push_back(Vector(x, height, z));
		}

	std::vector<uint16> indices;
	indices.reserve(static_cast<size_t>((verticesPerSide - 1) * (verticesPerSide - 1) * 6));
	for (int row = 0; row + 1 < verticesPerSide; ++row)
		for (int column = 0; column + 1 < verticesPerSide; ++column)
		{
			// Rows are stored one after another, so b is the next column, c the next row and d the
			// diagonal; with 3 per side the first quad gives triangles 0,1,3 and 1,4,3.
			uint16 const a = static_cast<uint16>(row * verticesPerSide + column);
			uint16 const b = static_cast<uint16>(a + 1);
			uint16 const c = static_cast<uint16>(a + verticesPerSide);
			uint16 const d = static_cast<uint16>(c + 1);
			// (C - A) × (B - A) points up for both.
			uint16 const triangles[] = {a, b, c, b, d, c};
			indices.insert(indices.end(), triangles, triangles + 6);
		}
	return IndexedTriangleList(positions, indices);
}

IndexedTriangleList TriangleMeshes::makeRockField(int32 const seed, int const rockCount, float const halfSize, float const rockSize)
{
	// The corners are the cyclic permutations of (±1, ±phi, 0), so all share one length, about
	// 1.902.
	float const phi = 1.618034f;
	Vector const corners[12] = {
		Vector(-1.0f, phi, 0.0f), Vector(1.0f, phi, 0.0f), Vector(-1.0f, -phi, 0.0f), Vector(1.0f, -phi, 0.0f),
		Vector(0.0f, -1.0f, phi), Vector(0.0f, 1.0f, phi), Vector(0.0f, -1.0f, -phi), Vector(0.0f, 1.0f, -phi),
		Vector(phi, 0.0f, -1.0f), Vector(phi, 0.0f, 1.0f), Vector(-phi, 0.0f, -1.0f), Vector(-phi, 0.0f, 1.0f)};
	uint16 const faces[20][3] = {
		{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
		{3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}};

	RandomGenerator random(seed);
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	positions.reserve(static_cast<size_t>(rockCount) * 12);
	indices.reserve(static_cast<size_t>(rockCount) * 60);
	for (int rock = 0; rock < rockCount; ++rock)
	{
		Vector const centre(random.random(-halfSize, halfSize), random.random(-halfSize, halfSize), random.random(-halfSize, halfSize));
		// Dividing by that shared length places every corner at the drawn radius from the centre,
		// which lies between 0.5 and rockSize.
		float const scale = random.random(0.5f, rockSize) / corners[0].magnitude();
		uint16 const first = static_cast<uint16>(positions.size());
		for (Vector const & corner : corners)
			positions.push_back(centre + corner * scale);
		for (uint16 const (&face)[3] : faces)
		{
			// (C - A) × (B - A) must point away from the rock's centre.
			Vector const a = corners[face[0]];
			// Corners are centred on the origin, so a positive dot with a means the normal points
			// outward; otherwise the second and third indices are swapped, whatever the winding in
			// the face table.
			bool const outwards = (corners[face[2]] - a).cross(corners[face[1]] - a).dot(a) > 0.0f;
			indices.push_back(static_cast<uint16>(first + face[0]));
			indices.push_back(static_cast<uint16>(first + (outwards ? face[1] : face[2])));
			indices.push_back(static_cast<uint16>(first + (outwards ? face[2] : face[1])));
		}
	}
	return IndexedTriangleList(positions, indices);
}

std::vector<TriangleMeshes::Segment> TriangleMeshes::makeSegments(int32 const seed, int const count, float const halfSize, float const maximumLength)
{
	RandomGenerator random(seed);
	std::vector<Segment> segments;
	segments.reserve(static_cast<size_t>(count));
	for (int n = 0; n < count; ++n)
	{
		Vector const start(random.random(-halfSize, halfSize), random.random(-halfSize, halfSize), random.random(-halfSize, halfSize));
		// The drawn length can be 0, so a segment may be a single point.
		segments.push_back(Segment{start, start + random.randomVector(random.random(0.0f, maximumLength))});
	}
	return segments;
}
