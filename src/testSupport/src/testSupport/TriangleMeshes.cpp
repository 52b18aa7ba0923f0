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
			indices.push_back(static_cast<uint16>(positions.size()));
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
	float const origin = -0.5f * spacing * static_cast<float>(verticesPerSide - 1);

	std::vector<Vector> positions;
	positions.reserve(static_cast<size_t>(verticesPerSide * verticesPerSide));
	for (int row = 0; row < verticesPerSide; ++row)
		for (int column = 0; column < verticesPerSide; ++column)
		{
			float const x = origin + spacing * static_cast<float>(column);
			float const z = origin + spacing * static_cast<float>(row);
			float const height = heightRange * (0.5f * std::sin(x * 0.05f + phaseX) * std::cos(z * 0.07f + phaseZ) + 0.1f * random.random(-1.0f, 1.0f));
			positions.push_back(Vector(x, height, z));
		}

	std::vector<uint16> indices;
	indices.reserve(static_cast<size_t>((verticesPerSide - 1) * (verticesPerSide - 1) * 6));
	for (int row = 0; row + 1 < verticesPerSide; ++row)
		for (int column = 0; column + 1 < verticesPerSide; ++column)
		{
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

std::vector<TriangleMeshes::Segment> TriangleMeshes::makeSegments(int32 const seed, int const count, float const halfSize, float const maximumLength)
{
	RandomGenerator random(seed);
	std::vector<Segment> segments;
	segments.reserve(static_cast<size_t>(count));
	for (int n = 0; n < count; ++n)
	{
		Vector const start(random.random(-halfSize, halfSize), random.random(-halfSize, halfSize), random.random(-halfSize, halfSize));
		segments.push_back(Segment{start, start + random.randomVector(random.random(0.0f, maximumLength))});
	}
	return segments;
}
