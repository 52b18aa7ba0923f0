#ifndef INCLUDED_SkeletalAnimation_H
#define INCLUDED_SkeletalAnimation_H

#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"

#include <memory>
#include <set>
#include <vector>

class SkeletalBoneMask;
class SkeletonTemplate;

// Anything played on a skeleton: a keyframe animation, or a blend of others. Animations form
// trees of shared pointers; the owner alters the root once a frame with the elapsed time and
// a set that collects the names of the events passed, then takes its transforms, one local
// transform per bone of the skeleton template.
//
// The clock runs from 0 at the speed given; a looping animation wraps at its duration and
// counts the wraps, another stays at its end. Elapsed times, speeds and ratios that are not
// finite leave the clock as it was.
class SkeletalAnimation
{
public:
	typedef std::set<CrcString> EventSet;
	typedef std::vector<Transform> Transforms;

	SkeletalAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, CrcString const & name, std::shared_ptr<SkeletalBoneMask const> const & boneMask, int priority, bool additive, bool rotationOnly, bool movement, bool showShadowBlob, float duration, bool looping);
	virtual ~SkeletalAnimation();
	SkeletalAnimation(SkeletalAnimation const &) = delete;
	SkeletalAnimation & operator=(SkeletalAnimation const &) = delete;

	virtual bool isTransition() const;
	virtual bool containsTransition() const;
	virtual float getMovementSpeed() const;
	virtual void alter(EventSet & events, float elapsedTime) = 0;
	// What a blend ends in; empty for a leaf.
	virtual std::shared_ptr<SkeletalAnimation> getTargetAnimation() = 0;
	virtual CrcString const & getAnimationName() const = 0;
	// Fills the transforms.
	virtual void evaluate() = 0;

	CrcString const & getName() const;
	float getDuration() const;
	float getCurrentTime() const;
	// 1 while looping (a looping animation never runs out).
	float getTimeRemaining() const;
	float getCompletionRatio() const;
	// Clamped to [0, 1]; a ratio that is not a number counts as 0.
	void setCompletionRatio(float ratio);
	void setSpeed(float speed);
	float getSpeed() const;
	bool isLooping() const;
	int getLoopCount() const;
	int getPriority() const;
	bool isAdditive() const;
	bool isRotationOnly() const;
	bool isMovement() const;
	bool showsShadowBlob() const;
	std::shared_ptr<SkeletalBoneMask const> const & getBoneMask() const;
	std::shared_ptr<SkeletonTemplate const> const & getSkeletonTemplate() const;

	// Runs evaluate and returns the result.
	Transforms const & getTransforms();

protected:
	void advanceTime(float elapsedTime);
	// Each source transform of a bone in the mask (every bone without a mask) replaces the
	// animation's, or is composed onto it when additive.
	void copyTransforms(Transforms const & source, std::shared_ptr<SkeletalBoneMask const> const & boneMask, bool additive);
	// The same with first interpolated toward second by the weight.
	void blendTransforms(Transforms const & first, Transforms const & second, std::shared_ptr<SkeletalBoneMask const> const & boneMask, bool additive, float weight);

	// "Blend(walk.ans, run.ans)": the kind word, then the names without their directories.
	static CrcString makeBlendName(char const * kind, std::vector<SkeletalAnimation const *> const & children);
	// A blend with the default animation takes no blend time.
	static bool isDefaultAnimation(std::shared_ptr<SkeletalAnimation> const & animation);
	// How far a blend of the time given has gone; blend times of 0.01 s or less take none.
	static float getBlendWeight(float time, float blendTime);

	Transforms m_transforms;

private:
	bool isMasked(std::shared_ptr<SkeletalBoneMask const> const & boneMask, size_t bone) const;

	std::shared_ptr<SkeletonTemplate const> m_skeletonTemplate;
	CrcString m_name;
	float m_duration;
	std::shared_ptr<SkeletalBoneMask const> m_boneMask;
	int m_priority;
	bool m_additive;
	bool m_rotationOnly;
	bool m_movement;
	bool m_showShadowBlob;
	bool m_looping;
	float m_currentTime;
	float m_speed;
	int m_loopCount;
};

#endif
