#ifndef INCLUDED_SkeletalDrawingTestKit_H
#define INCLUDED_SkeletalDrawingTestKit_H

// A two-bone character written by hand for the drawing of skeletal appearances: a skeleton,
// skinned meshes of quads bound to its bones, and appearance templates naming them.

#include "KeyframeAnimationTestKit.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace SkeletalDrawingTestKit
{
	using namespace KeyframeAnimationTestKit;

	// Position, colour 0 and one set of two coordinates.
	uint32 const cms_texturedFlags = 0x21u;

	// "root" at the origin; "arm" three units above it. A shared hardpoint "saddle".
	inline std::vector<Bone> twoBones()
	{
		return {{"root", -1, Vector(), Quaternion(), 1, -1}, {"arm", 0, Vector(0.0f, 3.0f, 0.0f), Quaternion(), -1, -1}};
	}

	inline DataFileBuilder twoBoneSkeletonFile()
	{
		SkeletonParts parts;
		parts.hardpoint = "saddle";
		return skeletonFile(twoBones(), parts);
	}

	// A square of the half size about the centre, facing -z, bound to the mesh bone: corners
	// (-, -), (+, -), (+, +), (-, +) with the coordinates of the unit square and the colours
	// given in that order.
	inline void addQuad(MeshPrimitive & primitive, Vector const & centre, float const half, int32 const meshBone, std::vector<uint32> const & colors)
	{
		int32 const first = static_cast<int32>(primitive.vertices.size());
		float const corners[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
		for (int corner = 0; corner < 4; ++corner)
		{
			MeshVertex made = vertex(centre + Vector(corners[corner][0] * half, corners[corner][1] * half, 0.0f), meshBone, colors[static_cast<size_t>(corner) % colors.size()]);
			made.sets = {{(corners[corner][0] + 1.0f) * 0.5f, (1.0f - corners[corner][1]) * 0.5f}};
			primitive.vertices.push_back(made);
		}
		for (int32 const index : {0, 1, 2, 0, 2, 3})
			primitive.indices.push_back(first + index);
	}

	inline MeshPrimitive texturedPrimitive(std::string const & shader)
	{
		MeshPrimitive primitive;
		primitive.shader = shader;
		primitive.flags = cms_texturedFlags;
		primitive.dimensions = {2};
		return primitive;
	}

	// "SAT " naming the skeleton, the meshes (no low name at all when none is given) and the table.
	inline DataFileBuilder characterTemplateFile(std::string const & skeleton, std::string const & high, std::optional<std::string> const & low, std::string const & table)
	{
		DataFileBuilder file;
		file.form("SAT ").form("0000").chunk("SKT ").str(skeleton).end().chunk("SMSH").str(high);
		if (low)
			file.str(*low);
		file.end().chunk("LAT ").str(table).end();
		return file.end().end();
	}

	// The picture tests' character, "appearance/character.sat" with the logical animation table
	// of the name given, and its files by name: two squares of half size 0.5 in the bind pose,
	// a white body about (-1, 0, 0) on "root" and a green arm about (1, 1, 0) on "arm" (its
	// joint at (0, 1, 0)), drawn with the shader.
	inline std::vector<std::pair<std::string, DataFileBuilder>> twoSquareCharacterFiles(std::string const & shader, std::string const & table)
	{
		MeshFile body;
		body.skeleton = "skeleton/two.skt";
		body.bones = {{0, "root"}, {1, "arm"}};
		MeshPrimitive primitive = texturedPrimitive(shader);
		addQuad(primitive, Vector(-1.0f, 0.0f, 0.0f), 0.5f, 0, {0xffffffffu});
		addQuad(primitive, Vector(1.0f, 1.0f, 0.0f), 0.5f, 1, {0xff00ff00u});
		body.primitives = {primitive};
		return {
			{"skeleton/two.skt", skeletonFile({Bone("root", -1, Vector(), Quaternion(), 1, -1), Bone("arm", 0, Vector(0.0f, 1.0f, 0.0f), Quaternion(), -1, -1)})},
			{"skeletalmesh/body.skm", meshFile(body)},
			{"appearance/character.sat", characterTemplateFile("skeleton/two.skt", "skeletalmesh/body.skm", std::nullopt, table)},
		};
	}
}

#endif
