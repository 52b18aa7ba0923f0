#ifndef INCLUDED_SkeletalTestKit_H
#define INCLUDED_SkeletalTestKit_H

// Skeleton, skeletal mesh and bone mask files written by hand from their layouts, and the
// engine with the shader lists and the three skeletal lists over a data kit.

#include "../graphics/ShaderTestKit.h"

#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"
#include "shared/skeletalAnimation/SkeletalMeshList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"

#include "shared/math/Quaternion.h"
#include "shared/math/Vector.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace SkeletalTestKit
{
	char const * const cms_shader = "shader/defaultshader.sht";

	struct Bone
	{
		Bone(std::string const & newName, int32 const newParent = -1, Vector const & newPosition = Vector(), Quaternion const & newRotation = Quaternion(), int32 const newFirstChild = -1, int32 const newNextSibling = -1) :
			name(newName), parent(newParent), position(newPosition), rotation(newRotation), firstChild(newFirstChild), nextSibling(newNextSibling)
		{
		}

		std::string name;
		int32 parent;
		Vector position;
		Quaternion rotation;
		int32 firstChild;
		int32 nextSibling;
	};

	// What a skeleton file holds besides its bones.
	struct SkeletonParts
	{
		std::string version = "0003";
		bool source = false;
		bool data = true;
		bool bones = true;
		bool levelsForm = true;
		std::vector<std::vector<int16>> levels;
		// A "SPHE" of this centre and radius in "EXTE" when the radius is positive.
		Vector extentCentre;
		float extentRadius = 0.0f;
		// One shared hardpoint of this name in "HPMA" when not empty.
		std::string hardpoint;
		bool simulation = false;
	};

	inline DataFileBuilder skeletonFile(std::vector<Bone> const & bones, SkeletonParts const & parts = SkeletonParts())
	{
		DataFileBuilder file;
		file.form("SKEL").form(parts.version);
		if (parts.source)
			file.chunk("SRC ").str("art/skeleton.max").end();
		if (parts.data)
			file.chunk("DATA").i8(1).end();
		if (parts.bones)
		{
			file.form("BNES");
			for (Bone const & bone : bones)
			{
				file.chunk("BONE").str(bone.name).i32(bone.parent).i32(bone.firstChild).i32(bone.nextSibling);
				file.f32(bone.position.x).f32(bone.position.y).f32(bone.position.z);
				file.f32(bone.rotation.x).f32(bone.rotation.y).f32(bone.rotation.z).f32(bone.rotation.w).end();
			}
			file.end();
		}
		if (parts.levelsForm)
		{
			file.form("LODS");
			for (std::vector<int16> const & level : parts.levels)
			{
				file.chunk("LOD_");
				for (int16 const bone : level)
					file.i16(bone);
				file.end();
			}
			file.end();
		}
		if (parts.extentRadius > 0.0f)
			file.form("EXTE").form("SPHE").chunk("0000").f32(parts.extentCentre.x).f32(parts.extentCentre.y).f32(parts.extentCentre.z).f32(parts.extentRadius).end().end().end();
		if (!parts.hardpoint.empty())
		{
			file.form("HPMA").form("HPMP").form("0002").chunk("DATA").i32(1).i8(0).str(parts.hardpoint);
			for (float const value : {1.0f, 2.0f, 3.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f})
				file.f32(value);
			file.end().end().end().end();
		}
		if (parts.simulation)
			file.form("BSIM").chunk("DATA").i32(7).end().end();
		return file.end().end();
	}

	// A quarter turn about z: x goes to y, y to -x.
	inline Quaternion quarterTurnZ()
	{
		float const half = 0.70710678f;
		return Quaternion(0.0f, 0.0f, half, half);
	}

	// "root" at (1, 0, 0); "Spine_Upper" at (0, 2, 0) from it, a quarter turn about z;
	// "head" at (3, 0, 0) from the spine.
	inline std::vector<Bone> threeBones()
	{
		return {{"root", -1, Vector(1.0f, 0.0f, 0.0f), Quaternion(), 1, -1},
			{"Spine_Upper", 0, Vector(0.0f, 2.0f, 0.0f), quarterTurnZ(), 2, -1},
			{"head", 1, Vector(3.0f, 0.0f, 0.0f), Quaternion(), -1, -1}};
	}

	struct MeshVertex
	{
		Vector position;
		uint32 color = 0;
		// The values of each coordinate set, as many as its dimension.
		std::vector<std::vector<float>> sets;
		// "0002": mesh bone and weight per entry. "0003": the first entry's bone.
		std::vector<std::pair<int32, float>> weights;
	};

	struct MeshPrimitive
	{
		std::string version = "0003";
		std::string shader = cms_shader;
		// The nine flags as bits 0x1 ... 0x100.
		uint32 flags = 0x21;
		std::vector<int8> dimensions;
		std::vector<MeshVertex> vertices;
		std::vector<int32> indices;
		// The counts written in place of the true ones.
		std::optional<int32> vertexCount;
		std::optional<int32> indexCount;
	};

	struct MeshFile
	{
		std::string version = "0006";
		std::string skeleton = "skeleton/three.skt";
		// "0006": the names from mesh bone 0. "0005": the indices with their names.
		std::vector<std::pair<int16, std::string>> bones;
		// The count written in the map; the number of bones when -1.
		int count = -1;
		std::vector<MeshPrimitive> primitives;
		bool source = false;
	};

	inline DataFileBuilder meshFile(MeshFile const & mesh)
	{
		bool const version0005 = mesh.version == "0005";
		DataFileBuilder file;
		file.form("SMSH").form(mesh.version);
		if (mesh.source)
			file.chunk("SRC ").str("art/mesh.max").end();
		file.chunk("BMAP").str(mesh.skeleton);
		int const count = mesh.count < 0 ? static_cast<int>(mesh.bones.size()) : mesh.count;
		if (version0005)
			file.i16(static_cast<int16>(count));
		else
			file.i8(static_cast<int8>(count));
		for (auto const & bone : mesh.bones)
		{
			if (version0005)
				file.i16(bone.first);
			file.str(bone.second);
		}
		file.end();
		if (version0005)
			file.chunk("NUMP").i32(static_cast<int32>(mesh.primitives.size())).end();
		for (MeshPrimitive const & primitive : mesh.primitives)
		{
			bool const version0002 = primitive.version == "0002";
			file.form("PRIM").form(primitive.version).chunk("SHDR").str(primitive.shader).end();
			file.form("VBF ").chunk("0001");
			for (int flag = 0; flag < 9; ++flag)
				file.i8((primitive.flags >> flag) & 1u ? 1 : 0);
			file.i8(static_cast<int8>(primitive.dimensions.size()));
			for (int8 const dimension : primitive.dimensions)
				file.i8(dimension);
			file.end().end();
			file.chunk("VRTX").i32(primitive.vertexCount.value_or(static_cast<int32>(primitive.vertices.size())));
			for (MeshVertex const & vertex : primitive.vertices)
			{
				if (primitive.flags & 0x1u)
					file.f32(vertex.position.x).f32(vertex.position.y).f32(vertex.position.z);
				for (uint32 const flag : {0x4u, 0x8u, 0x10u})
					if (primitive.flags & flag)
						file.f32(7.0f).f32(8.0f).f32(9.0f);
				if (primitive.flags & 0x20u)
					file.u32(vertex.color);
				for (std::vector<float> const & set : vertex.sets)
					for (float const value : set)
						file.f32(value);
				if (version0002)
				{
					file.i8(static_cast<int8>(vertex.weights.size()));
					for (auto const & weight : vertex.weights)
						file.i32(weight.first).f32(weight.second);
				}
				else
					file.i8(static_cast<int8>(vertex.weights.empty() ? 0 : vertex.weights.front().first));
			}
			file.end();
			file.chunk("INDX").i32(primitive.indexCount.value_or(static_cast<int32>(primitive.indices.size())));
			for (int32 const index : primitive.indices)
			{
				if (version0002)
					file.i32(index);
				else
					file.u16(static_cast<uint16>(index));
			}
			file.end().end().end();
		}
		return file.end().end();
	}

	// A vertex at the position bound to the mesh bone.
	inline MeshVertex vertex(Vector const & position, int32 const meshBone, uint32 const color = 0xff102030u)
	{
		MeshVertex result;
		result.position = position;
		result.color = color;
		result.weights = {{meshBone, 1.0f}};
		return result;
	}

	inline DataFileBuilder maskFile(std::vector<std::string> const & names, std::string const & version = "0000")
	{
		DataFileBuilder file;
		file.form("SKMK").form(version).chunk("DATA");
		for (std::string const & name : names)
			file.str(name);
		return file.end().end().end();
	}

	// The engine with the shaders and the skeletal lists in the set-up's order, and
	// "skeleton/three.skt" (threeBones) in the kit.
	class SkeletalTest : public ShaderTestKit::ShaderTest
	{
	protected:
		void SetUp() override
		{
			install();
			installSkeletal();
			write("skeleton/three.skt", skeletonFile(threeBones()));
		}

		void installSkeletal()
		{
			SkeletalBoneMaskList::install();
			SkeletalMeshList::install();
			SkeletonTemplateList::install();
			SkeletonTemplate::install();
		}
	};
}

#endif
