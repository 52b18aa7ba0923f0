#ifndef INCLUDED_BenchmarkSkeletons_H
#define INCLUDED_BenchmarkSkeletons_H

#include "testSupport/DataFileBuilder.h"

#include <cmath>
#include <string>

// The skeleton file the skeletal benchmarks pose and skin.
namespace BenchmarkSkeletons
{
	inline std::string boneName(int const bone)
	{
		return "bone" + std::to_string(bone);
	}

	// A binary tree of bones "bone0", "bone1", ..., each a unit from its parent and turned a
	// little about z.
	inline std::string makeSkeletonBytes(int const numberOfBones)
	{
		DataFileBuilder tree;
		tree.form("SKEL").form("0003").chunk("DATA").i8(0).end().form("BNES");
		float const half = 0.1f;
		for (int bone = 0; bone < numberOfBones; ++bone)
		{
			int const parent = bone == 0 ? -1 : (bone - 1) / 2;
			tree.chunk("BONE").str(boneName(bone)).i32(parent).i32(-1).i32(-1)
				.f32(bone == 0 ? 0.0f : 1.0f).f32(0.0f).f32(0.0f)
				.f32(0.0f).f32(0.0f).f32(std::sin(half)).f32(std::cos(half)).end();
		}
		tree.end().form("LODS").end().end().end();
		return tree.toIff();
	}
}

#endif
