#ifndef INCLUDED_Skeleton_H
#define INCLUDED_Skeleton_H

#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Transform.h"

#include <memory>
#include <vector>

class SkeletonTemplate;

// The pose of one appearance's skeleton: local bone transforms set by the animations, the
// object-space transforms computed from them in one forward pass (parents come before their
// children), world transforms made on request for drawing, and the box of the bones.
// An update with no local transform set since the last one shows the template's bind pose.
class Skeleton
{
public:
	explicit Skeleton(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate);
	virtual ~Skeleton();
	Skeleton(Skeleton const &) = delete;
	Skeleton & operator=(Skeleton const &) = delete;

	std::shared_ptr<SkeletonTemplate const> const & getSkeletonTemplate() const;

	// Fatal for a bone the template lacks. With compose the transform is applied after the
	// bone's current local one, else it replaces it.
	void setLocalTransform(int bone, bool compose, Transform const & transform);
	void update();

	std::vector<Transform> const & getTransforms() const;
	std::vector<Transform> const & computeWorldTransforms(Transform const & transform_o2w);
	// Always holds the origin.
	AxisAlignedBox const & getBoneBox() const;

private:
	std::shared_ptr<SkeletonTemplate const> const m_skeletonTemplate;
	std::vector<Transform> m_transforms;
	std::vector<Transform> m_worldTransforms;
	std::vector<Transform> m_localTransforms;
	bool m_dirty;
	AxisAlignedBox m_boneBox;
};

#endif
