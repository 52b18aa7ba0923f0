#ifndef INCLUDED_ChargeAbilityActivationStrategy_H
#define INCLUDED_ChargeAbilityActivationStrategy_H

#include "shared/ability/AbilityActivationStrategy.h"

#include <memory>

class ChargeAbilityActivationStrategyTemplate;

// A charge: the caster's input and velocity are blocked ("noinput", "novelocity") for the
// activation, and its motion property is sent ("StartChargeEvent") along a path to the target,
// stopping the template's distance short of a target object and where the zone's collision
// allows. The activation is over once the caster no longer answers "IsChargingQuery" with
// true; without a zone collision or a path nothing moves the caster, so it ends at the next
// alter. All of it in the ground plane: a point (x, y, z) is (x, z) there.
class ChargeAbilityActivationStrategy : public AbilityActivationStrategy
{
public:
	// Registers the builder of "CHRG" and puts its unregistering on the ExitChain.
	static void install();
	static std::shared_ptr<AbilityActivationStrategy> create(std::shared_ptr<ChargeAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	ChargeAbilityActivationStrategy(std::shared_ptr<ChargeAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	// 1 less the caster's distance to the target position over the length of the charge (1
	// for a charge of no length): below 0 while the caster is farther than that.
	float getActivationRatio() const override;
	// The ability's range ahead of the set-up transform (or the target object's position),
	// as far as the caster's collision lets it go from the transform's position; at height 0.
	Vector getDefaultTargetPosition() const override;

	float getTotalDistance() const { return m_totalDistance; }

protected:
	void onActivate() override;
	float onAlter(float elapsedSeconds) override;
	void onDeactivate() override;

private:
	std::shared_ptr<ChargeAbilityActivationStrategyTemplate const> m_strategyTemplate;
	float m_totalDistance = 0.0f;
};

#endif
