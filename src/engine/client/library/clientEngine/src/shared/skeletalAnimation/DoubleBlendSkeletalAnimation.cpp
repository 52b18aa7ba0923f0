/*
 * Plays first, transition and final as one animation in three phases on its own clock, which spans
 * the transition's time remaining when built. alter chooses the phase, advances only the
 * animations that phase uses and records them with a mode and a weight. evaluate then writes the
 * transforms from what the last alter recorded, so alter must run before each evaluate. first may
 * be null, and it is released once it has no time left.
 */
#include "shared/skeletalAnimation/DoubleBlendSkeletalAnimation.h"

#include <algorithm>

// With no first, the priority is final's; otherwise it is the higher of first's and final's. The
// blend has no bone mask, is neither additive, rotation-only, movement nor looping, and shows the
// shadow blob only when every animation present does.
DoubleBlendSkeletalAnimation::DoubleBlendSkeletalAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalAnimation> const & first, std::shared_ptr<SkeletalAnimation> const & transition, std::shared_ptr<SkeletalAnimation> const & final, float const blendInTime, float const blendOutTime) :
	SkeletalAnimation(skeletonTemplate, makeBlendName("DoubleBlend", {first.get(), transition.get(), final.get()}), std::shared_ptr<SkeletalBoneMask const>(),
		first ? std::max(first->getPriority(), final->getPriority()) : final->getPriority(),
		false, false, false,
		(!first || first->showsShadowBlob()) && transition->showsShadowBlob() && final->showsShadowBlob(),
		transition->getTimeRemaining(), false),
	m_first(first),
	m_transition(transition),
	m_blendInTime(blendInTime),
	m_final(final),
	m_blendOutTime(blendOutTime),
	m_blendSource(),
	m_blendDestination(),
	m_mode(M_none),
	m_weight(0.0f)
{
	if (isDefaultAnimation(m_first) || isDefaultAnimation(m_transition) || isDefaultAnimation(m_final))
	{
		m_blendInTime = 0.0f;
		m_blendOutTime = 0.0f;
	}
}

DoubleBlendSkeletalAnimation::~DoubleBlendSkeletalAnimation() = default;

bool DoubleBlendSkeletalAnimation::isTransition() const
{
	return true;
}

bool DoubleBlendSkeletalAnimation::containsTransition() const
{
	return true;
}

void DoubleBlendSkeletalAnimation::alter(EventSet & events, float const elapsedTime)
{
	// Reset on each call so that evaluate writes nothing unless this call chose a phase; the early
	// return for a negative clock leaves it none.
	m_mode = M_none;

	// The blend in waits while a transition in first is still running.
	if (m_first && m_first->containsTransition() && m_first->getTimeRemaining() > m_blendInTime)
	{
		// Only first advances here and this animation's clock stays put, so the blend-in starts
		// later: with 1.5 s left in first and a 0.5 s blend-in, first plays alone for about a
		// second.
		m_first->alter(events, elapsedTime);
		m_mode = M_firstOnly;
		return;
	}

	advanceTime(elapsedTime);
	float const time = getCurrentTime();
	if (time < 0.0f)
		return;

	if (m_first && m_first->getTimeRemaining() <= 0.0f)
		m_first.reset();
	m_blendSource.reset();
	m_blendDestination.reset();
	m_weight = 0.0f;

	float const duration = getDuration();
	// Phases by clock time t: up to the blend-in time, first into transition; before the blend-out
	// starts, the transition alone; after that, transition into final. With duration 2, blend-out
	// 0.5 and t 1.75, the weight comes from 0.25 into a 0.5 blend.
	if (time <= m_blendInTime)
	{
		m_blendSource = m_first;
		m_blendDestination = m_transition;
		m_weight = getBlendWeight(time, m_blendInTime);
	}
	else if (time < duration - m_blendOutTime)
	{
		m_transition->alter(events, elapsedTime);
		m_mode = M_transitionOnly;
		return;
	}
	else
	{
		m_blendSource = m_transition;
		m_blendDestination = m_final;
		m_weight = getBlendWeight(time - duration + m_blendOutTime, m_blendOutTime);
	}

	// Once first is released during the blend in, nothing plays until the transition alone.
	if (m_blendSource && m_blendDestination)
	{
		m_mode = M_blend;
		m_blendSource->alter(events, elapsedTime);
		m_blendDestination->alter(events, elapsedTime);
	}
}

std::shared_ptr<SkeletalAnimation> DoubleBlendSkeletalAnimation::getTargetAnimation()
{
	return m_final;
}

CrcString const & DoubleBlendSkeletalAnimation::getAnimationName() const
{
	return m_final->getAnimationName();
}

void DoubleBlendSkeletalAnimation::evaluate()
{
	switch (m_mode)
	{
	case M_blend:
		// Both blend phases use final's bone mask and additive flag.
		blendTransforms(m_blendSource->getTransforms(), m_blendDestination->getTransforms(), m_final->getBoneMask(), m_final->isAdditive(), m_weight);
		break;
	case M_transitionOnly:
		copyTransforms(m_transition->getTransforms(), m_transition->getBoneMask(), m_transition->isAdditive());
		break;
	case M_firstOnly:
		copyTransforms(m_first->getTransforms(), m_first->getBoneMask(), m_first->isAdditive());
		break;
	default:
		break;
	}
}

std::shared_ptr<SkeletalAnimation> const & DoubleBlendSkeletalAnimation::getFirst() const
{
	return m_first;
}

float DoubleBlendSkeletalAnimation::getBlendInTime() const
{
	return m_blendInTime;
}

float DoubleBlendSkeletalAnimation::getBlendOutTime() const
{
	return m_blendOutTime;
}

int DoubleBlendSkeletalAnimation::getMode() const
{
	return m_mode;
}

float DoubleBlendSkeletalAnimation::getWeight() const
{
	return m_weight;
}
