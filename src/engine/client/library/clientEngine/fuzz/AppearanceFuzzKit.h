/*
 * useAppearance drives one appearance through updateShaderPrimitives and alter, then collects its
 * shader primitives and hands each batchable one to writePrimitive. writePrimitive sizes its byte
 * and index vectors from the primitive's own counts and vertex format, and writes nothing when
 * those counts are out of range. All three collide overloads then run on each segment, and every
 * result is discarded.
 */
#ifndef INCLUDED_AppearanceFuzzKit_H
#define INCLUDED_AppearanceFuzzKit_H

// What the appearance fuzz targets do with each appearance they make: bring it up to date,
// write the vertices and indices of its batchable primitives into streams of their counts, and
// hit it with three segments.

#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/appearance/Appearance.h"
#include "shared/math/Transform.h"

#include <memory>
#include <vector>

namespace AppearanceFuzzKit
{
	// More than a batch would ever hold is not written.
	int const cms_maximumWritten = 1 << 20;

	inline void writePrimitive(ShaderPrimitive const & primitive)
	{
		uint64 const counts = primitive.getCounts();
		int const vertices = ShaderPrimitive::getVertexCount(counts);
		int const indices = ShaderPrimitive::getIndexCount(counts);
		VertexBufferFormat const format = primitive.getVertexBufferFormat();
		int const size = format.getVertexSize();
		// The vertex limit is checked as a division, so the product vertices * size cannot
		// overflow int. For example, a 32-byte vertex allows up to 32,768 vertices (1,048,576
		// bytes).
		if (vertices <= 0 || indices <= 0 || size <= 0 || vertices > cms_maximumWritten / size || indices > cms_maximumWritten)
			return;
		std::vector<uint8> vertexBytes(static_cast<size_t>(vertices * size));
		std::vector<uint16> indexBytes(static_cast<size_t>(indices));
		VertexBufferWriteStream vertexStream(format, vertexBytes.data(), static_cast<int>(vertexBytes.size()));
		// The index stream takes its capacity in bytes, twice the count of uint16 indices.
		IndexBufferWriteStream indexStream(indexBytes.data(), static_cast<int>(indexBytes.size() * sizeof(uint16)));
		primitive.writeVertices(vertexStream, indexStream, 3);
		static_cast<void>(primitive.getAverageEdgeLength());
	}

	inline void useAppearance(Appearance & appearance)
	{
		// A fixed translation plus a yaw, so every run updates the appearance under the same
		// non-identity transform.
		Transform transform(Vector(1.0f, 2.0f, 3.0f));
		transform.yaw_l(0.5f);
		appearance.updateShaderPrimitives(CameraView(), transform);
		static_cast<void>(appearance.alter(0.1f));
		std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
		appearance.addShaderPrimitives(primitives, false);
		for (std::shared_ptr<ShaderPrimitive> const & primitive : primitives)
			if (primitive->isBatchable())
				writePrimitive(*primitive);

		// Three 20-unit segments run along z, y and x through points near the origin, two of them
		// set slightly off the axes.
		Vector const segments[3][2] = {
			{Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 10.0f)},
			{Vector(0.25f, 10.0f, 0.5f), Vector(0.25f, -10.0f, 0.5f)},
			{Vector(-10.0f, 0.5f, 0.0f), Vector(10.0f, 0.5f, 0.0f)}};
		for (auto const & segment : segments)
		{
			Vector hitPoint;
			Vector normal;
			std::shared_ptr<ShaderPrimitive> hitPrimitive;
			static_cast<void>(appearance.collide(segment[0], segment[1]));
			static_cast<void>(appearance.collide(segment[0], segment[1], hitPoint));
			static_cast<void>(appearance.collide(segment[0], segment[1], hitPoint, normal, hitPrimitive));
		}
	}
}

#endif
