/*
 * Holds the running state of one ability effect: timers seeded from its template, the damage it
 * may still take, its caster's id and a weak link to the client effect shown for it. The frame
 * update goes through alter, and the time getters read the duration timer only when the template's
 * duration is above 0. The client effect is taken out of the world both by an explicit release and
 * by the destructor.
 */
#include "shared/ability/AbilityEffect.h"

#include "shared/ability/AbilityEffectTemplate.h"

#include "shared/object/Object.h"

#include <algorithm>
#include <cmath>

AbilityEffect::AbilityEffect(std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate, uint32 const casterId) :
	m_template(effectTemplate),
	m_durationTimer(effectTemplate->getDuration()),
	m_tickTimer(effectTemplate->getTickDuration()),
	m_damageAllowance(effectTemplate->getDamageUntilCancel()),
	m_clientEffectObject(),
	m_casterId(casterId)
{
}

AbilityEffect::~AbilityEffect()
{
	releaseClientEffectObject();
}

float AbilityEffect::alter(float const elapsedSeconds)
{
	// Only a template duration of 0 or more advances the timer, so an effect with a negative
	// duration never answers -1 here and never runs out by time.
	if (m_template->getDuration() >= 0.0f && m_durationTimer.updateNoReset(elapsedSeconds))
		return -1.0f;
	return 0.0f;
}

void AbilityEffect::setRemainingTime(float const seconds)
{
	// The expire time is set before the reset, so the count starts from the new value.
	m_durationTimer.setExpireTime(seconds);
	m_durationTimer.reset();
}

float AbilityEffect::getRemainingTime() const
{
	return m_template->getDuration() > 0.0f ? m_durationTimer.getRemainingTime() : 0.0f;
}

float AbilityEffect::getRemainingRatio() const
{
	float const duration = m_template->getDuration();
	// The guard keeps a duration of 0 or less from being a divisor; a 10 second duration with 2.5
	// seconds left gives 0.25.
	return duration > 0.0f ? m_durationTimer.getRemainingTime() / duration : 0.0f;
}

bool AbilityEffect::applyDamage(float const amount)
{
	// The amounts come from the server; one that is not a number would leave the allowance
	// not a number for good.
	if (std::isnan(amount) || m_damageAllowance < 0.0f)
		return false;
	// Clamped at 0: an allowance of 5 hit for 8 becomes 0 and answers true. A negative amount
	// raises the allowance.
	m_damageAllowance = std::max(m_damageAllowance - amount, 0.0f);
	// An allowance already at 0 stays 0 and answers true again on every later call.
	return m_damageAllowance == 0.0f;
}

float AbilityEffect::getDamageAllowance() const
{
	return m_damageAllowance;
}

uint32 AbilityEffect::getCasterId() const
{
	return m_casterId;
}

Timer const & AbilityEffect::getDurationTimer() const
{
	return m_durationTimer;
}

Timer const & AbilityEffect::getTickTimer() const
{
	return m_tickTimer;
}

std::shared_ptr<Object> AbilityEffect::getClientEffectObject() const
{
	return m_clientEffectObject.lock();
}

void AbilityEffect::setClientEffectObject(std::shared_ptr<Object> const & clientEffectObject)
{
	m_clientEffectObject = clientEffectObject;
}

void AbilityEffect::releaseClientEffectObject()
{
	std::shared_ptr<Object> const clientEffect = m_clientEffectObject.lock();
	// lock gives null once the object is gone; only an object still in the world is removed from
	// it.
	if (clientEffect && clientEffect->isInWorld())
		clientEffect->removeFromWorld();
	m_clientEffectObject.reset();
}
