#ifndef INCLUDED_SkeletalBenchFiles_H
#define INCLUDED_SkeletalBenchFiles_H

// Skeleton and keyframe animation files of any size for the animation benchmarks.

#include "testSupport/DataFileBuilder.h"

#include <cmath>
#include <string>

namespace SkeletalBenchFiles
{
	inline std::string boneName(int const bone)
	{
		return "bone" + std::to_string(bone);
	}

	// A binary tree of bones, each a unit from its parent and turned a little about z.
	inline std::string makeSkeletonBytes(int const numberOfBones)
	{
		DataFileBuilder tree;
		tree.form("SKEL").form("0003").chunk("DATA").i8(0).end().form("BNES");
		for (int bone = 0; bone < numberOfBones; ++bone)
		{
			int const parent = bone == 0 ? -1 : (bone - 1) / 2;
			tree.chunk("BONE").str(boneName(bone)).i32(parent).i32(-1).i32(-1)
				.f32(bone == 0 ? 0.0f : 1.0f).f32(0.0f).f32(0.0f)
				.f32(0.0f).f32(0.0f).f32(std::sin(0.1f)).f32(std::cos(0.1f)).end();
		}
		tree.end().form("LODS").end().end().end();
		return tree.toIff();
	}

	// Every bone swings about z and drifts along x, differently per variant, with a full key
	// on every bone each keyStep frames and on the last.
	inline std::string makeAnimationBytes(std::string const & skeletonName, int const numberOfBones, int const numberOfFrames, int const keyStep, int const variant)
	{
		DataFileBuilder tree;
		tree.form("KANI").form("0006").chunk("DATA").str(skeletonName).i16(static_cast<int16>(numberOfBones));
		for (int bone = 0; bone < numberOfBones; ++bone)
			tree.i16(static_cast<int16>(bone)).str(boneName(bone));
		tree.i8(0).end();
		for (int frame = 0; frame < numberOfFrames; frame += keyStep)
		{
			int const keyFrame = frame + keyStep >= numberOfFrames ? numberOfFrames - 1 : frame;
			tree.chunk("KFRM").i16(static_cast<int16>(keyFrame));
			for (int bone = 0; bone < numberOfBones; ++bone)
			{
				float const angle = 0.05f * static_cast<float>((frame / keyStep + bone + variant) % 7);
				tree.i8(0).i16(static_cast<int16>(bone))
					.f32(bone == 0 ? 0.0f : 1.0f + 0.02f * static_cast<float>(frame / keyStep % 5)).f32(0.1f * static_cast<float>(variant)).f32(0.0f)
					.f32(0.0f).f32(0.0f).f32(std::sin(angle)).f32(std::cos(angle));
			}
			tree.end();
		}
		return tree.end().end().toIff();
	}
}

#endif
