#ifndef INCLUDED_KeyframeSkeletalAnimation_H
#define INCLUDED_KeyframeSkeletalAnimation_H

#include "shared/skeletalAnimation/SkeletalAnimation.h"

#include <map>

class KeyframeSkeletalAnimationTemplate;

// One keyframe template playing on one skeleton, made by the template's createAnimation.
// The clock turns into a fractional frame at 30 frames a second; alter adds the events of
// the frames passed, each frame's once a pass (the first pass included), and evaluate
// interpolates between the keys around the frame onto the playing skeleton's bind pose.
// Bones outside the mask, or unknown to the template, keep their transforms.
class KeyframeSkeletalAnimation : public SkeletalAnimation
{
public:
	KeyframeSkeletalAnimation(std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const & animationTemplate, std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalBoneMask const> const & boneMask, int priority, bool additive, bool rotationOnly, bool movement, bool showShadowBlob, bool looping);
	~KeyframeSkeletalAnimation() override;

	void alter(EventSet & events, float elapsedTime) override;
	std::shared_ptr<SkeletalAnimation> getTargetAnimation() override;
	CrcString const & getAnimationName() const override;
	void evaluate() override;

	float getCurrentFrame() const;
	// Per bone of the playing skeleton, its index in the template's keyframes or -1.
	std::vector<int32> const & getAnimatedBoneMap() const;

private:
	void addEvents(EventSet & events, double fromFrame, double toFrame);

	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> m_template;
	float m_currentFrame;
	std::vector<int32> m_animatedBoneMap;
	std::map<int32, int32> m_lastLoopPerFrame;
};

#endif
