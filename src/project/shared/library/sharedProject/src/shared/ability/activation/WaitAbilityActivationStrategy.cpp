/*
 * Times a wait activation by its template's wait time, which is fixed when the strategy is built.
 * install registers create as the builder for wait templates. Each activation restarts the timer,
 * each alter advances it, and the activation ratio reports how far it has run.
 */
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"

#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/core/CallChain.h"

void WaitAbilityActivationStrategy::install()
{
	AbilityActivationStrategyFactory::registerBuilder<WaitAbilityActivationStrategyTemplate>(&WaitAbilityActivationStrategy::create);
	// Whichever builder holds the tag by then: a caller may have replaced this one.
	ExitChain::add(&AbilityActivationStrategyFactory::unregisterBuilder<WaitAbilityActivationStrategyTemplate>, "WaitAbilityActivationStrategy");
}

std::shared_ptr<AbilityActivationStrategy> WaitAbilityActivationStrategy::create(std::shared_ptr<WaitAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster)
{
	return std::make_shared<WaitAbilityActivationStrategy>(strategyTemplate, abilityTemplate, caster);
}

// A null template gives a timer of zero length.
WaitAbilityActivationStrategy::WaitAbilityActivationStrategy(std::shared_ptr<WaitAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) :
	AbilityActivationStrategy(abilityTemplate, caster),
	m_waitTimer(strategyTemplate ? strategyTemplate->getWaitTime() : 0.0f)
{
}

float WaitAbilityActivationStrategy::getActivationRatio() const
{
	return m_waitTimer.getElapsedRatio();
}

bool WaitAbilityActivationStrategy::isActivatedLocally() const
{
	return true;
}

void WaitAbilityActivationStrategy::onActivate()
{
	m_waitTimer.reset();
}

float WaitAbilityActivationStrategy::onAlter(float const elapsedSeconds)
{
	// Returns -1 once updateNoReset reports the wait has run out, and 0 before that. The elapsed
	// time is kept until onActivate resets it.
	return m_waitTimer.updateNoReset(elapsedSeconds) ? -1.0f : 0.0f;
}
