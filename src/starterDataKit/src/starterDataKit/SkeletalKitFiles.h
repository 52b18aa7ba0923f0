#ifndef INCLUDED_SkeletalKitFiles_H
#define INCLUDED_SkeletalKitFiles_H

#include <string>

// The defaults of the skeletal lists, each the smallest file its reader takes: a skeleton of
// one bone "root" at the identity, a mesh of no primitive bound to that skeleton, a bone
// mask of no bone, and a keyframe animation of that skeleton with one keyframe and no key.
namespace SkeletalKitFiles
{
	char const * const cms_defaultSkeletonName = "skeleton/defaultskeleton.skt";
	char const * const cms_defaultSkeletalMeshName = "skeletalmesh/defaultskeletalmesh.skm";
	char const * const cms_defaultBoneMaskName = "skeletalmask/defaultskeletalbonemask.msk";
	char const * const cms_defaultAnimationName = "animation/defaultanimation.ans";

	std::string makeDefaultSkeleton();
	std::string makeDefaultSkeletalMesh();
	std::string makeDefaultBoneMask();
	std::string makeDefaultAnimation();
}

#endif
