/*
 * Cross-fades between two child animations. alter picks a mode on each update, advances the
 * children that play and computes the weight, and evaluate then combines their transforms in that
 * mode. The children's clocks run independently, while the blend's own clock measures the fade.
 * from may be null; to is always dereferenced.
 */
#include "shared/skeletalAnimation/SingleBlendSkeletalAnimation.h"

#include <algorithm>

// The blend takes the higher priority of its children, and shows the shadow blob only if both
// children do (or to does when from is absent).
SingleBlendSkeletalAnimation::SingleBlendSkeletalAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalAnimation> const & from, std::shared_ptr<SkeletalAnimation> const & to, float const blendTime) :
	SkeletalAnimation(skeletonTemplate, makeBlendName("Blend", {from.get(), to.get()}), to->getBoneMask(),
		from ? std::max(from->getPriority(), to->getPriority()) : to->getPriority(),
		false, false, false,
		(!from || from->showsShadowBlob()) && to->showsShadowBlob(),
		blendTime, false),
	m_from(from),
	m_to(to),
	m_blendTime(std::max(blendTime, 0.0f)),
	m_mode(M_none),
	m_weight(0.0f)
{
	// Setting the blend time to zero makes getBlendWeight return 1 at once, so to takes over on
	// the first update.
	if (isDefaultAnimation(m_from) || isDefaultAnimation(m_to))
		m_blendTime = 0.0f;

	// Two cycles of one length run in phase, so a walk does not stumble into a run.
	if (m_from && m_from->isLooping() && m_to->isLooping() && !m_from->isAdditive() && !m_to->isAdditive() && m_from->getDuration() == m_to->getDuration())
		m_to->setCompletionRatio(m_from->getCompletionRatio());
}

SingleBlendSkeletalAnimation::~SingleBlendSkeletalAnimation() = default;

bool SingleBlendSkeletalAnimation::containsTransition() const
{
	return m_from && m_from->containsTransition();
}

void SingleBlendSkeletalAnimation::alter(EventSet & events, float const elapsedTime)
{
	// Reset on each call, so evaluate acts only on what this update chose.
	m_mode = M_none;

	// The blend waits while a transition in from is still running.
	if (m_from && m_from->containsTransition() && m_from->getTimeRemaining() > m_blendTime)
	{
		m_from->alter(events, elapsedTime);
		m_mode = M_fromOnly;
		return;
	}

	advanceTime(elapsedTime);
	// A clock below zero, which a negative speed can cause, leaves the mode at none, so evaluate
	// keeps the previous transforms.
	if (getCurrentTime() < 0.0f)
		return;

	// A looping from always reports one second remaining, so it is never released here and keeps
	// blending at full weight for to.
	if (m_from && m_from->getTimeRemaining() <= 0.0f)
		m_from.reset();

	if (m_from)
	{
		m_from->alter(events, elapsedTime);
		m_to->alter(events, elapsedTime);
		// With a blend time of 0.25 and a blend clock at 0.1, the weight is 0.4; from 0.25 on it
		// stays at 1.
		m_weight = getBlendWeight(getCurrentTime(), m_blendTime);
		m_mode = M_blend;
	}
	else
	{
		m_to->alter(events, elapsedTime);
		m_mode = M_toOnly;
	}
}

std::shared_ptr<SkeletalAnimation> SingleBlendSkeletalAnimation::getTargetAnimation()
{
	return m_to;
}

CrcString const & SingleBlendSkeletalAnimation::getAnimationName() const
{
	return m_to->getAnimationName();
}

void SingleBlendSkeletalAnimation::evaluate()
{
	switch (m_mode)
	{
	case M_blend:
		// The result takes to's mask and additive flag even while from still contributes.
		blendTransforms(m_from->getTransforms(), m_to->getTransforms(), m_to->getBoneMask(), m_to->isAdditive(), m_weight);
		break;
	case M_toOnly:
		copyTransforms(m_to->getTransforms(), m_to->getBoneMask(), m_to->isAdditive());
		break;
	case M_fromOnly:
		copyTransforms(m_from->getTransforms(), m_from->getBoneMask(), m_from->isAdditive());
		break;
	default:
		break;
	}
}

// Becomes null once from has run out and been released in alter.
std::shared_ptr<SkeletalAnimation> const & SingleBlendSkeletalAnimation::getFrom() const
{
	return m_from;
}

float SingleBlendSkeletalAnimation::getBlendTime() const
{
	return m_blendTime;
}

int SingleBlendSkeletalAnimation::getMode() const
{
	return m_mode;
}

float SingleBlendSkeletalAnimation::getWeight() const
{
	return m_weight;
}
