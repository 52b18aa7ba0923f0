#ifndef INCLUDED_ProjectileAbilityActivationStrategy_H
#define INCLUDED_ProjectileAbilityActivationStrategy_H

#include "shared/ability/AbilityActivationStrategy.h"
#include "shared/time/Timer.h"

#include <memory>

class ProjectileAbilityActivationStrategyTemplate;

// The timing of a projectile: after the template's wait time it works out where the
// projectile goes and how long it flies, and calls launchProjectile; the activation is over
// once the flight time has run. The destination is the target object's position, or the
// template's range ahead of the caster; unless a beam without width hits a target object,
// the caster's zone collision ("GetCollisionQuery") cuts it back where a wall stands in the
// way. The set-up's target position plays no part. Its own launch shows nothing; the
// client's replaces it.
class ProjectileAbilityActivationStrategy : public AbilityActivationStrategy
{
public:
	// Registers the builder of "PROJ" and puts its unregistering on the ExitChain.
	static void install();
	static std::shared_ptr<AbilityActivationStrategy> create(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	ProjectileAbilityActivationStrategy(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	// During the wait, the wait's ratio; after the launch, the flight's.
	float getActivationRatio() const override;
	virtual void launchProjectile(Transform const & casterTransform, Vector const & destination, float flightTime);

	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & getStrategyTemplate() const { return m_strategyTemplate; }

protected:
	void onActivate() override;
	float onAlter(float elapsedSeconds) override;

private:
	void launch();

	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> m_strategyTemplate;
	// The wait before the launch, then the flight.
	Timer m_flightTimer;
	bool m_launched = false;
};

#endif
