#ifndef INCLUDED_SingleBlendSkeletalAnimation_H
#define INCLUDED_SingleBlendSkeletalAnimation_H

#include "shared/skeletalAnimation/SkeletalAnimation.h"

// A cross-fade from one animation to another over the blend time, named
// "Blend(from, to)". While from holds a transition with more than the blend time left, only
// from plays; once from runs out it is released and to plays alone. A blend with the default
// animation on either side switches at once.
class SingleBlendSkeletalAnimation : public SkeletalAnimation
{
public:
	enum Mode
	{
		M_none,
		M_fromOnly,
		M_toOnly,
		M_blend
	};

	SingleBlendSkeletalAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalAnimation> const & from, std::shared_ptr<SkeletalAnimation> const & to, float blendTime);
	~SingleBlendSkeletalAnimation() override;

	bool containsTransition() const override;
	void alter(EventSet & events, float elapsedTime) override;
	std::shared_ptr<SkeletalAnimation> getTargetAnimation() override;
	CrcString const & getAnimationName() const override;
	void evaluate() override;

	std::shared_ptr<SkeletalAnimation> const & getFrom() const;
	float getBlendTime() const;
	int getMode() const;
	float getWeight() const;

private:
	std::shared_ptr<SkeletalAnimation> m_from;
	std::shared_ptr<SkeletalAnimation> m_to;
	float m_blendTime;
	int m_mode;
	float m_weight;
};

#endif
