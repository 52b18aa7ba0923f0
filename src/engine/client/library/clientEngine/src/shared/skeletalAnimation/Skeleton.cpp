/*
 * Holds one posed instance of a shared skeleton template. The constructor sizes the three
 * transform arrays to the template's bone count. setLocalTransform writes local transforms and
 * marks the pose dirty. update turns the pose into object-space transforms and a bone box, and
 * computeWorldTransforms maps those into world space. Call update after setting local transforms
 * and before reading the transforms, the box or the world transforms.
 */
#include "shared/skeletalAnimation/Skeleton.h"

#include "shared/skeletalAnimation/SkeletonTemplate.h"

#include "shared/core/ErrorReporter.h"

Skeleton::Skeleton(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate) :
	m_skeletonTemplate(skeletonTemplate),
	m_transforms(static_cast<size_t>(skeletonTemplate->getNumberOfBones())),
	m_worldTransforms(static_cast<size_t>(skeletonTemplate->getNumberOfBones())),
	m_localTransforms(static_cast<size_t>(skeletonTemplate->getNumberOfBones())),
	m_dirty(false),
	m_boneBox()
{
}

Skeleton::~Skeleton() = default;

std::shared_ptr<SkeletonTemplate const> const & Skeleton::getSkeletonTemplate() const
{
	return m_skeletonTemplate;
}

void Skeleton::setLocalTransform(int const bone, bool const compose, Transform const & transform)
{
	FATAL(!m_skeletonTemplate->isValidBoneIndex(bone), ("Invalid bone index [%d]", bone));
	Transform & local = m_localTransforms[static_cast<size_t>(bone)];
	if (compose)
		local = local.multiply(transform);
	else
		local = transform;
	m_dirty = true;
}

// The template guarantees bone 0 is the root and every other parent comes before its child.
void Skeleton::update()
{
	size_t const count = m_transforms.size();
	std::vector<int32> const & parents = m_skeletonTemplate->getParentIndices();
	if (m_dirty)
	{
		// Guards a template with no bones; the loop below then does nothing and the box holds only
		// the origin.
		if (count > 0)
			m_transforms[0] = m_localTransforms[0];
		for (size_t bone = 1; bone < count; ++bone)
			m_transforms[static_cast<size_t>(parents[bone])].multiply(m_localTransforms[bone], m_transforms[bone]);
		// Clearing here sends the next update to the bind pose unless new local transforms are set
		// first; the stored local transforms themselves are kept.
		m_dirty = false;
	}
	else
	{
		std::vector<Transform> const & localBind = m_skeletonTemplate->getLocalBindTransforms();
		for (size_t bone = 0; bone < count; ++bone)
		{
			int32 const parent = parents[bone];
			// In the bind-pose branch the root is found by its parent of -1 rather than by index
			// 0.
			if (parent == -1)
				m_transforms[bone] = localBind[bone];
			else
				m_transforms[static_cast<size_t>(parent)].multiply(localBind[bone], m_transforms[bone]);
		}
	}

	m_boneBox = AxisAlignedBox();
	// Growing by the origin first keeps the box non-empty and anchored at the object origin, even
	// with no bones.
	m_boneBox.grow(Vector::zero);
	for (Transform const & transform : m_transforms)
		m_boneBox.grow(transform.getPosition());
}

std::vector<Transform> const & Skeleton::getTransforms() const
{
	return m_transforms;
}

std::vector<Transform> const & Skeleton::computeWorldTransforms(Transform const & transform_o2w)
{
	// Writes into the preallocated world array and returns it by reference, so the next call
	// overwrites what earlier callers hold.
	transform_o2w.multiply(m_transforms.data(), m_worldTransforms.data(), static_cast<int>(m_transforms.size()));
	return m_worldTransforms;
}

AxisAlignedBox const & Skeleton::getBoneBox() const
{
	return m_boneBox;
}
