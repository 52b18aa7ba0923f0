#ifndef INCLUDED_DoubleBlendSkeletalAnimation_H
#define INCLUDED_DoubleBlendSkeletalAnimation_H

#include "shared/skeletalAnimation/SkeletalAnimation.h"

// A transition between two animations, named "DoubleBlend(first, transition, final)": first
// blends into the transition over the blend-in time, the transition plays, and it blends
// into final over the blend-out time before its end. The blend lasts the transition's time
// remaining when it is made. With the default animation among the three, it switches at once.
class DoubleBlendSkeletalAnimation : public SkeletalAnimation
{
public:
	enum Mode
	{
		M_none,
		M_firstOnly,
		M_transitionOnly,
		M_blend
	};

	DoubleBlendSkeletalAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalAnimation> const & first, std::shared_ptr<SkeletalAnimation> const & transition, std::shared_ptr<SkeletalAnimation> const & final, float blendInTime, float blendOutTime);
	~DoubleBlendSkeletalAnimation() override;

	bool isTransition() const override;
	bool containsTransition() const override;
	void alter(EventSet & events, float elapsedTime) override;
	std::shared_ptr<SkeletalAnimation> getTargetAnimation() override;
	CrcString const & getAnimationName() const override;
	void evaluate() override;

	std::shared_ptr<SkeletalAnimation> const & getFirst() const;
	float getBlendInTime() const;
	float getBlendOutTime() const;
	int getMode() const;
	float getWeight() const;

private:
	std::shared_ptr<SkeletalAnimation> m_first;
	std::shared_ptr<SkeletalAnimation> m_transition;
	float m_blendInTime;
	std::shared_ptr<SkeletalAnimation> m_final;
	float m_blendOutTime;
	std::shared_ptr<SkeletalAnimation> m_blendSource;
	std::shared_ptr<SkeletalAnimation> m_blendDestination;
	int m_mode;
	float m_weight;
};

#endif
