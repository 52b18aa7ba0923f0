#ifndef INCLUDED_AbilityEffect_H
#define INCLUDED_AbilityEffect_H

#include "shared/core/Types.h"
#include "shared/time/Timer.h"

#include <memory>

class AbilityEffectTemplate;
class Object;

// One ability effect on an object, made by AbilityEffectTemplate::createAbilityEffect: its
// template, its duration timer (expiring after the template's duration), its tick timer, the
// damage it may still take before it is cancelled, its caster's network id and the client
// effect shown for it, held weakly. The effect takes its client effect out of the world when
// it is released or destroyed.
class AbilityEffect
{
public:
	AbilityEffect(std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate, uint32 casterId);
	~AbilityEffect();
	AbilityEffect(AbilityEffect const &) = delete;
	AbilityEffect & operator=(AbilityEffect const &) = delete;

	// Inline: every frame asks it of every effect.
	std::shared_ptr<AbilityEffectTemplate const> const & getTemplate() const { return m_template; }
	// For a duration of 0 or more the duration timer advances; -1 once it has run out, else 0.
	float alter(float elapsedSeconds);
	// The duration timer starts again with that expire time.
	void setRemainingTime(float seconds);
	// 0 unless the template's duration is above 0.
	float getRemainingTime() const;
	float getRemainingRatio() const;
	// Takes the damage off the allowance; true when the allowance is used up. A negative
	// allowance, or an amount that is not a number, changes nothing and answers false.
	bool applyDamage(float amount);
	float getDamageAllowance() const;
	uint32 getCasterId() const;
	Timer const & getDurationTimer() const;
	Timer const & getTickTimer() const;

	std::shared_ptr<Object> getClientEffectObject() const;
	void setClientEffectObject(std::shared_ptr<Object> const & clientEffectObject);
	// Takes the client effect out of the world when it is still there, and forgets it.
	void releaseClientEffectObject();

private:
	std::shared_ptr<AbilityEffectTemplate const> m_template;
	Timer m_durationTimer;
	Timer m_tickTimer;
	float m_damageAllowance;
	std::weak_ptr<Object> m_clientEffectObject;
	uint32 m_casterId;
};

#endif
