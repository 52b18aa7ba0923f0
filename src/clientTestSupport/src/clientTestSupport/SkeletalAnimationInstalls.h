#ifndef INCLUDED_SkeletalAnimationInstalls_H
#define INCLUDED_SkeletalAnimationInstalls_H

// The client engine's skeletal animation parts in its set-up's order, for fuzz targets and
// benchmarks that want them over installed shaders without the rest of the client engine:
// the animation list, the event table, the hierarchy and logical animation table lists, the
// bone mask, mesh and skeleton lists, the hierarchy, skeleton and keyframe kinds, and the
// logical animation table's initialize entry. The caller runs the InitializeChain.
namespace SkeletalAnimationInstalls
{
	void install();
}

#endif
