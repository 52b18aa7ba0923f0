/*
 * Base class for animations that write one transform per skeleton bone. It owns the playback
 * clock, which advanceTime moves by speed times elapsed time with wrapping for loops, and the
 * playback flags given at construction. Subclasses implement evaluate to fill m_transforms through
 * copyTransforms or blendTransforms. getTransforms calls evaluate each time before returning the
 * vector.
 */
#include "shared/skeletalAnimation/SkeletalAnimation.h"

#include "shared/skeletalAnimation/SkeletalBoneMask.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/file/FileNameUtilities.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

// The transform vector is sized to the skeleton's bone count and starts as identity transforms;
// copyTransforms and blendTransforms need their inputs to be exactly this size.
SkeletalAnimation::SkeletalAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, CrcString const & name, std::shared_ptr<SkeletalBoneMask const> const & boneMask, int const priority, bool const additive, bool const rotationOnly, bool const movement, bool const showShadowBlob, float const duration, bool const looping) :
	m_transforms(static_cast<size_t>(skeletonTemplate->getNumberOfBones()), Transform::identity),
	m_skeletonTemplate(skeletonTemplate),
	m_name(name),
	m_duration(duration),
	m_boneMask(boneMask),
	m_priority(priority),
	m_additive(additive),
	m_rotationOnly(rotationOnly),
	m_movement(movement),
	m_showShadowBlob(showShadowBlob),
	m_looping(looping),
	m_currentTime(0.0f),
	m_speed(1.0f),
	m_loopCount(0)
{
}

SkeletalAnimation::~SkeletalAnimation() = default;

bool SkeletalAnimation::isTransition() const
{
	return false;
}

bool SkeletalAnimation::containsTransition() const
{
	return false;
}

float SkeletalAnimation::getMovementSpeed() const
{
	return 0.0f;
}

CrcString const & SkeletalAnimation::getName() const
{
	return m_name;
}

float SkeletalAnimation::getDuration() const
{
	return m_duration;
}

float SkeletalAnimation::getCurrentTime() const
{
	return m_currentTime;
}

float SkeletalAnimation::getTimeRemaining() const
{
	// A looping animation never runs out: it always reports one second remaining, which
	// SingleBlendSkeletalAnimation checks before releasing a child.
	return m_looping ? 1.0f : std::max(m_duration - m_currentTime, 0.0f);
}

float SkeletalAnimation::getCompletionRatio() const
{
	// A zero or negative duration gives a ratio of 0 instead of dividing by zero.
	return m_duration > 0.0f ? m_currentTime / m_duration : 0.0f;
}

void SkeletalAnimation::setCompletionRatio(float const ratio)
{
	// Game code sets it: a ratio that is not a number must not poison the clock.
	float const clamped = std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
	m_currentTime = m_duration * clamped;
}

void SkeletalAnimation::setSpeed(float const speed)
{
	m_speed = speed;
}

float SkeletalAnimation::getSpeed() const
{
	return m_speed;
}

bool SkeletalAnimation::isLooping() const
{
	return m_looping;
}

int SkeletalAnimation::getLoopCount() const
{
	return m_loopCount;
}

int SkeletalAnimation::getPriority() const
{
	return m_priority;
}

bool SkeletalAnimation::isAdditive() const
{
	return m_additive;
}

bool SkeletalAnimation::isRotationOnly() const
{
	return m_rotationOnly;
}

bool SkeletalAnimation::isMovement() const
{
	return m_movement;
}

bool SkeletalAnimation::showsShadowBlob() const
{
	return m_showShadowBlob;
}

std::shared_ptr<SkeletalBoneMask const> const & SkeletalAnimation::getBoneMask() const
{
	return m_boneMask;
}

std::shared_ptr<SkeletonTemplate const> const & SkeletalAnimation::getSkeletonTemplate() const
{
	return m_skeletonTemplate;
}

SkeletalAnimation::Transforms const & SkeletalAnimation::getTransforms()
{
	// Evaluating on each call means the returned vector matches the current clock, at the cost of
	// recomputing on repeated calls.
	evaluate();
	return m_transforms;
}

// One division instead of a wrap per duration, so a long pause or a large speed costs no
// more than a frame's step; a duration of 0 or less never wraps.
void SkeletalAnimation::advanceTime(float const elapsedTime)
{
	double const step = static_cast<double>(m_speed) * static_cast<double>(elapsedTime);
	double time = static_cast<double>(m_currentTime) + step;
	// An infinite or NaN step or result leaves the clock untouched, not stuck at a bad value.
	if (!std::isfinite(step) || !std::isfinite(static_cast<float>(time)))
		return;

	double const duration = m_duration;
	if (m_looping && duration > 0.0 && time > duration)
	{
		// With a duration of 1, a time of 0.5 and a step of 2.7, the time is 3.2: ceil(3.2) - 1
		// gives 3 wraps, leaving 0.2 and adding 3 to the loop count. A time of exactly 3.0 gives 2
		// wraps and stays at 1.0, not 0.
		double wraps = std::ceil(time / duration) - 1.0;
		time -= wraps * duration;
		// The remainder lies in (0, duration]; rounding may leave it a step outside.
		if (time <= 0.0)
		{
			time += duration;
			wraps -= 1.0;
		}
		else if (time > duration)
		{
			time -= duration;
			wraps += 1.0;
		}
		m_currentTime = static_cast<float>(std::clamp(time, 0.0, duration));
		double const loopCount = static_cast<double>(m_loopCount) + wraps;
		// The loop count saturates at INT_MAX rather than overflowing.
		m_loopCount = loopCount >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(loopCount);
	}
	else if (time > duration)
		m_currentTime = m_duration;
	else
		m_currentTime = static_cast<float>(time);
}

bool SkeletalAnimation::isMasked(std::shared_ptr<SkeletalBoneMask const> const & boneMask, size_t const bone) const
{
	// With no mask, every bone is written; with a mask, only bones whose names the mask contains
	// are written.
	return boneMask && !boneMask->containsBone(m_skeletonTemplate->getBoneName(static_cast<int>(bone)));
}

void SkeletalAnimation::copyTransforms(Transforms const & source, std::shared_ptr<SkeletalBoneMask const> const & boneMask, bool const additive)
{
	FATAL(source.size() != m_transforms.size(), ("transform vector size mismatch"));
	for (size_t bone = 0; bone < source.size(); ++bone)
	{
		if (isMasked(boneMask, bone))
			continue;
		// Additive sources are applied on top of what is already in m_transforms, so the order in
		// which children copy matters.
		if (additive)
			m_transforms[bone] = m_transforms[bone].multiply(source[bone]);
		else
			m_transforms[bone] = source[bone];
	}
}

void SkeletalAnimation::blendTransforms(Transforms const & first, Transforms const & second, std::shared_ptr<SkeletalBoneMask const> const & boneMask, bool const additive, float const weight)
{
	FATAL(first.size() != second.size() || first.size() != m_transforms.size(), ("transform vector size mismatch"));
	for (size_t bone = 0; bone < first.size(); ++bone)
	{
		if (isMasked(boneMask, bone))
			continue;
		// The two inputs are interpolated first, then stored or applied on top as one transform.
		Transform const blended = first[bone].interpolate(second[bone], weight);
		if (additive)
			m_transforms[bone] = m_transforms[bone].multiply(blended);
		else
			m_transforms[bone] = blended;
	}
}

CrcString SkeletalAnimation::makeBlendName(char const * const kind, std::vector<SkeletalAnimation const *> const & children)
{
	std::string name(kind);
	name += '(';
	// Directories are stripped from each child name; a null child leaves an empty slot between the
	// commas, as in "Blend(, run.ans)".
	for (size_t child = 0; child < children.size(); ++child)
	{
		if (child > 0)
			name += ", ";
		if (children[child])
			name += FileNameUtilities::stripDirectory(children[child]->getName().getStdString());
	}
	name += ')';
	return CrcString(name);
}

bool SkeletalAnimation::isDefaultAnimation(std::shared_ptr<SkeletalAnimation> const & animation)
{
	// Matches by name against the list's default file name, so any animation built from that file
	// counts, not just one shared instance.
	return animation && animation->getName() == SkeletalAnimationTemplateList::getDefaultFileName();
}

float SkeletalAnimation::getBlendWeight(float const time, float const blendTime)
{
	// A blend time of 0.01 or less switches at once with a weight of 1, which avoids dividing by a
	// tiny value.
	return blendTime > 0.01f ? std::clamp(time / blendTime, 0.0f, 1.0f) : 1.0f;
}
