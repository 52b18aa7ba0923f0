#ifndef INCLUDED_MeshTestKit_H
#define INCLUDED_MeshTestKit_H

// Mesh, geometry and composite files written by hand from their layouts, and the engine with
// the shader lists, the geometry list and the mesh kind over a data kit.

#include "../graphics/ShaderTestKit.h"

#include "shared/appearance/MeshAppearanceTemplate.h"

#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include <string>
#include <vector>

namespace MeshTestKit
{
	struct GeometryVertex
	{
		Vector position;
		uint32 color = 0xffffffffu;
		float u = 0.0f;
		float v = 0.0f;
	};

	// One primitive of a geometry file: its id is the name of its shader template.
	struct GeometryPrimitive
	{
		std::string shader;
		std::vector<GeometryVertex> vertices;
		std::vector<uint16> indices;
		// Texture coordinates after the colour.
		bool coordinates = false;
	};

	inline DataFileBuilder & vector(DataFileBuilder & file, Vector const & v)
	{
		return file.f32(v.x).f32(v.y).f32(v.z);
	}

	// FORM "GEOM" > FORM "0000" > a version "0001" FORM "PRIM" per primitive, positions and
	// colours, the box of the positions.
	inline DataFileBuilder geometryFile(std::vector<GeometryPrimitive> const & primitives)
	{
		DataFileBuilder file;
		file.form("GEOM").form("0000");
		for (GeometryPrimitive const & primitive : primitives)
		{
			file.form("PRIM").form("0001").chunk("SHDR").str(primitive.shader).end();
			file.form("VBF ").chunk("0001");
			for (int flag = 0; flag < 9; ++flag)
				file.i8(flag == 0 || flag == 5 ? 1 : 0);
			file.i8(primitive.coordinates ? 1 : 0);
			if (primitive.coordinates)
				file.i8(2);
			file.end().end();
			file.chunk("VRTX").i32(static_cast<int32>(primitive.vertices.size()));
			AxisAlignedBox box;
			for (GeometryVertex const & vertex : primitive.vertices)
			{
				vector(file, vertex.position).u32(vertex.color);
				if (primitive.coordinates)
					file.f32(vertex.u).f32(vertex.v);
				box.grow(vertex.position);
			}
			file.end();
			file.chunk("INDX").i32(static_cast<int32>(primitive.indices.size()));
			for (uint16 const index : primitive.indices)
				file.u16(index);
			file.end();
			file.chunk("BOX ");
			vector(file, primitive.vertices.empty() ? Vector::zero : box.getMin());
			vector(file, primitive.vertices.empty() ? Vector::zero : box.getMax());
			file.end().end().end();
		}
		return file.end().end();
	}

	// A square from (-1, -1) to (1, 1) at the depth z, two triangles facing -z (an eye
	// looking along +z sees them, and segments travelling along +z hit them).
	inline GeometryPrimitive square(std::string const & shader, float const z, uint32 const color = 0xffffffffu, float const half = 1.0f)
	{
		GeometryPrimitive primitive;
		primitive.shader = shader;
		primitive.vertices = {{Vector(-half, -half, z), color}, {Vector(half, -half, z), color}, {Vector(half, half, z), color}, {Vector(-half, half, z), color}};
		primitive.indices = {0, 1, 2, 0, 2, 3};
		return primitive;
	}

	struct MeshPrimitive
	{
		std::string id;
		std::string shader;
	};

	// The render extent of a mesh file: a box (with the sphere around it), a sphere, or none.
	struct RenderExtent
	{
		enum Kind
		{
			K_none,
			K_box,
			K_sphere
		};
		Kind kind = K_box;
		Vector min = Vector(-1.0f, -1.0f, -3.0f);
		Vector max = Vector(1.0f, 1.0f, 1.0f);
	};

	// FORM "MESH" > FORM version > FORM "APPR" (the render extent, no other), CHUNK "GEOM",
	// a FORM "PRIM" > CHUNK primitiveVersion per primitive.
	inline DataFileBuilder meshFile(std::string const & geometry, std::vector<MeshPrimitive> const & primitives, RenderExtent const & extent = RenderExtent(), char const * const version = "0001", char const * const primitiveVersion = "0000")
	{
		DataFileBuilder file;
		file.form("MESH").form(version);
		file.form("APPR").form("0000").chunk("SRC ").str("source/mesh.max").end();
		Vector const centre = (extent.min + extent.max) * 0.5f;
		float const radius = (extent.max - extent.min).magnitude() * 0.5f;
		switch (extent.kind)
		{
		case RenderExtent::K_box:
			file.form("BOXE").chunk("0000");
			vector(file, extent.min);
			vector(file, extent.max);
			vector(file, centre).f32(radius).end().end();
			break;
		case RenderExtent::K_sphere:
			file.form("SPHE").chunk("0000");
			vector(file, centre).f32(radius).end().end();
			break;
		default:
			file.form("NULL").end();
			break;
		}
		file.form("NULL").end().form("NULL").end().end().end();
		file.chunk("GEOM").str(geometry).end();
		for (MeshPrimitive const & primitive : primitives)
			file.form("PRIM").chunk(primitiveVersion).str(primitive.id).str(primitive.shader).end().end();
		return file.end().end();
	}

	// FORM "CMPA" > FORM "0002": no extents of its own, the children by name and transform.
	inline DataFileBuilder compositeFile(std::vector<std::pair<std::string, Transform>> const & children)
	{
		DataFileBuilder file;
		file.form("CMPA").form("0002");
		file.form("APPR").form("0000").chunk("SRC ").str("source/composite.max").end();
		file.form("NULL").end().form("NULL").end().form("NULL").end().end().end();
		for (auto const & child : children)
		{
			file.chunk("APPR").str(child.first);
			vector(file, child.second.getPosition());
			vector(file, child.second.getAxisI());
			vector(file, child.second.getAxisJ());
			vector(file, child.second.getAxisK());
			file.end();
		}
		return file.end().end();
	}
}

#endif
