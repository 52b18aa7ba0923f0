/*
 * Installs the skeletal animation parts one after another: first the lists and the event table,
 * then the hierarchy, skeleton and keyframe template kinds, then the logical animation table. Each
 * install is called exactly once per call here. Running the InitializeChain is left to the caller.
 */
#include "clientTestSupport/SkeletalAnimationInstalls.h"

#include "shared/skeletalAnimation/AnimationEventTable.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplateList.h"
#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/LogicalAnimationTable.h"
#include "shared/skeletalAnimation/LogicalAnimationTableList.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"
#include "shared/skeletalAnimation/SkeletalMeshList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"

void SkeletalAnimationInstalls::install()
{
	SkeletalAnimationTemplateList::install();
	AnimationEventTable::install();
	AnimationStateHierarchyTemplateList::install();
	LogicalAnimationTableList::install();
	SkeletalBoneMaskList::install();
	SkeletalMeshList::install();
	SkeletonTemplateList::install();
	// The template kinds come only after every list is installed, keeping the set-up order the
	// header describes; moving them changes which installs run first.
	AnimationStateHierarchyTemplate::install();
	SkeletonTemplate::install();
	KeyframeSkeletalAnimationTemplate::install();
	LogicalAnimationTable::install();
}
