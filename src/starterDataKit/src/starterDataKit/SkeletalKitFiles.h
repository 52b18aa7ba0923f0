#ifndef INCLUDED_SkeletalKitFiles_H
#define INCLUDED_SkeletalKitFiles_H

#include <string>

// The defaults of the skeletal lists, each the smallest file its reader takes: a skeleton of
// one bone "root" at the identity, a mesh of no primitive bound to that skeleton, a bone
// mask of no bone, a keyframe animation of that skeleton with one keyframe and no key, a
// hierarchy of no state and a logical animation table of no entry naming it; and a few
// animation event names.
namespace SkeletalKitFiles
{
	char const * const cms_defaultSkeletonName = "skeleton/defaultskeleton.skt";
	char const * const cms_defaultSkeletalMeshName = "skeletalmesh/defaultskeletalmesh.skm";
	char const * const cms_defaultBoneMaskName = "skeletalmask/defaultskeletalbonemask.msk";
	char const * const cms_defaultAnimationName = "animation/defaultanimation.ans";
	char const * const cms_defaultHierarchyName = "animationstatehierarchy/defaultash.ash";
	char const * const cms_defaultLogicalAnimationTableName = "logicalanimationtable/defaultlat.lat";
	char const * const cms_animationEventTableName = "system/animation_event_table.xml";

	std::string makeDefaultSkeleton();
	std::string makeDefaultSkeletalMesh();
	std::string makeDefaultBoneMask();
	std::string makeDefaultAnimation();
	std::string makeDefaultHierarchy();
	std::string makeDefaultLogicalAnimationTable();
	std::string makeAnimationEventTable();
}

#endif
