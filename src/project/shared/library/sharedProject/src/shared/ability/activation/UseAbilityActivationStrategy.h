#ifndef INCLUDED_UseAbilityActivationStrategy_H
#define INCLUDED_UseAbilityActivationStrategy_H

#include "shared/ability/AbilityActivationStrategy.h"
#include "shared/time/Timer.h"

#include <memory>

class UseAbilityActivationStrategyTemplate;

// A use: waits as long as the used object announces on the caster ("SetUseTimeEvent", heard
// for the strategy's whole life). The last announced time stays for later activations; none
// announced ends the activation at its first alter.
class UseAbilityActivationStrategy : public AbilityActivationStrategy
{
public:
	// Registers the builder of "_USE" and puts its unregistering on the ExitChain.
	static void install();
	static std::shared_ptr<AbilityActivationStrategy> create(std::shared_ptr<UseAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	UseAbilityActivationStrategy(std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);
	~UseAbilityActivationStrategy() override;

	float getActivationRatio() const override;

	Timer const & getUseTimer() const { return m_useTimer; }

protected:
	void onActivate() override;
	float onAlter(float elapsedSeconds) override;

private:
	void onSetUseTime(float seconds);

	Timer m_useTimer;
};

#endif
