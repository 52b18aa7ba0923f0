#ifndef INCLUDED_WaitAbilityActivationStrategy_H
#define INCLUDED_WaitAbilityActivationStrategy_H

#include "shared/ability/AbilityActivationStrategy.h"
#include "shared/time/Timer.h"

#include <memory>

class WaitAbilityActivationStrategyTemplate;

// A wait: the activation is over once the template's wait time has run. The only kind the
// player's client activates itself.
class WaitAbilityActivationStrategy : public AbilityActivationStrategy
{
public:
	// Registers the builder of "WAIT" and puts its unregistering on the ExitChain.
	static void install();
	static std::shared_ptr<AbilityActivationStrategy> create(std::shared_ptr<WaitAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	WaitAbilityActivationStrategy(std::shared_ptr<WaitAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	float getActivationRatio() const override;
	bool isActivatedLocally() const override;

protected:
	void onActivate() override;
	float onAlter(float elapsedSeconds) override;

private:
	Timer m_waitTimer;
};

#endif
