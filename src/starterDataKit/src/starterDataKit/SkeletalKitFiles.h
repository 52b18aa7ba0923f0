#ifndef INCLUDED_SkeletalKitFiles_H
#define INCLUDED_SkeletalKitFiles_H

#include <string>

// The defaults of the skeletal lists, each the smallest file its reader takes: a skeleton of
// one bone "root" at the identity, a mesh of no primitive bound to that skeleton, and a bone
// mask of no bone.
namespace SkeletalKitFiles
{
	char const * const cms_defaultSkeletonName = "skeleton/defaultskeleton.skt";
	char const * const cms_defaultSkeletalMeshName = "skeletalmesh/defaultskeletalmesh.skm";
	char const * const cms_defaultBoneMaskName = "skeletalmask/defaultskeletalbonemask.msk";

	std::string makeDefaultSkeleton();
	std::string makeDefaultSkeletalMesh();
	std::string makeDefaultBoneMask();
}

#endif
