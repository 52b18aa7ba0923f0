#ifndef INCLUDED_Ability_H
#define INCLUDED_Ability_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/Vector.h"
#include "shared/time/Timer.h"

#include <memory>
#include <vector>

class AbilityActivationStrategy;
class AbilityProperty;
class AbilityTemplate;
class Object;
class Transform;

// One ability of one object: its ability property joined with one ability template. It runs
// the ability's charge (holding it raises the charge level, each level with its own ability
// effect and a charge effect shown after the configured delay) and its activation (the
// activation strategy of the level reached plays it out, and the ability's recharge timers
// start on the property). Made, updated every frame and driven by the ability property.
//
// A level outside 0 to n can arrive from the server; it has no strategy and does not charge.
class Ability
{
public:
	Ability(AbilityProperty & property, std::shared_ptr<AbilityTemplate const> const & abilityTemplate);
	// Kills the charge effect.
	~Ability();
	Ability(Ability const &) = delete;
	Ability & operator=(Ability const &) = delete;

	CrcString const & getName() const;
	// The template of the current charge level (the base template at level 0); empty, with
	// the template's warning, for a level the template lacks.
	std::shared_ptr<AbilityTemplate const> getCurrentAbilityTemplate() const;
	std::shared_ptr<AbilityTemplate const> const & getBaseAbilityTemplate() const { return m_template; }
	int getChargeLevel() const { return m_chargeLevel; }
	bool isCharging() const { return m_charging; }
	bool isActivating() const { return m_state == S_activating; }
	// Idle and recharged.
	bool isReady() const;
	// None of the base template's recharge timers runs on the property.
	bool isRecharged() const;
	float getChargeRatio() const;
	// The elapsed ratio of the running recharge timer with the most time left; 0 without one.
	float getRechargeRatio() const;
	float getActivationRatio() const;
	// Whether the player's own client starts this ability's activations: never for the primary
	// ability while auto attack is configured, nor for one that moves its caster into range;
	// otherwise the current strategy's answer.
	bool isActivatedLocally() const;

	void startCharge();
	void cancelCharge();
	void setChargeLevel(int chargeLevel);
	void setupActivation(Transform const & casterTransform, std::shared_ptr<Object> const & target);
	void overrideActivationTargetPosition(Vector const & targetPosition);
	// The zero vector without a strategy.
	Vector const & getActivationTargetPosition() const;
	void activate();
	// Ends an activation without its end notice and drops to level 0; charging stays.
	void reset();
	void alter(float elapsedSeconds);

	// The property's key of a recharge timer of this ability: the CRC-32C of the timer's name,
	// or of the template's file name for "<unique>".
	uint32 getTimerKey(CrcString const & timerName) const;

private:
	enum State
	{
		S_activating = 0,
		S_idle = 1
	};

	Object & getCaster() const { return m_caster; }
	// The activation's own strategy while activating; else the level's, empty for a level
	// outside 0 to n.
	AbilityActivationStrategy * getCurrentStrategy() const;
	std::shared_ptr<AbilityActivationStrategy> const & getLevelStrategy() const;
	bool isLevelChargeable() const;
	void restartChargeTimer();
	void killChargeEffect();
	void onAddAnimationStateModifier(uint32 modifierId);
	// Takes the template whole again once it is read anew: its levels, recharge timers and
	// every level's activation strategy.
	void onTemplateChanged();

	// What a charging ability reads every frame comes first, so that a frame touches few lines.
	AbilityProperty & m_property;
	Object & m_caster;
	State m_state;
	int m_chargeLevel;
	bool m_charging;
	// The template's number of charge levels and its recharge timers' keys, as last read; the
	// first key is held here too (most abilities have one timer).
	int m_chargeLevels;
	Timer m_chargeTimer;
	uint32 m_firstRechargeTimerKey;
	// Whether it was recharged when the property's timers last changed as counted then (0:
	// not known): which timers run changes seldom, a charge asks every frame.
	mutable bool m_recharged;
	mutable uint64 m_rechargedAtChange;
	std::vector<uint32> m_rechargeTimerKeys;
	std::shared_ptr<AbilityTemplate const> m_template;
	std::vector<std::shared_ptr<AbilityActivationStrategy>> m_strategies;
	// The strategy the running activation started on: a reload during it builds new ones.
	std::shared_ptr<AbilityActivationStrategy> m_activeStrategy;
	std::weak_ptr<Object> m_chargeEffect;
};

#endif
