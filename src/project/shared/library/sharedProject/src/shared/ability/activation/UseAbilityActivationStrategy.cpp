/*
 * Times a use activation by the length that the used object announces on the caster, not by
 * anything in its template. install registers create as the builder for use templates. The
 * constructor subscribes to the caster's SetUseTimeEvent and the destructor unsubscribes, so each
 * announcement reaches m_useTimer while the strategy lives. onActivate restarts the timer and
 * onAlter advances it until it runs out.
 */
#include "shared/ability/activation/UseAbilityActivationStrategy.h"

#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/activation/UseAbilityActivationStrategyTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/object/Object.h"
#include "shared/usable/SetUseTimeEvent.h"

void UseAbilityActivationStrategy::install()
{
	AbilityActivationStrategyFactory::registerBuilder<UseAbilityActivationStrategyTemplate>(&UseAbilityActivationStrategy::create);
	// Whichever builder holds the tag by then: a caller may have replaced this one.
	ExitChain::add(&AbilityActivationStrategyFactory::unregisterBuilder<UseAbilityActivationStrategyTemplate>, "UseAbilityActivationStrategy");
}

// The template has no data, so it is not passed on and only the announced time sets the length.
std::shared_ptr<AbilityActivationStrategy> UseAbilityActivationStrategy::create(std::shared_ptr<UseAbilityActivationStrategyTemplate const> const &, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster)
{
	return std::make_shared<UseAbilityActivationStrategy>(abilityTemplate, caster);
}

UseAbilityActivationStrategy::UseAbilityActivationStrategy(std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) :
	AbilityActivationStrategy(abilityTemplate, caster),
	m_useTimer()
{
	SetUseTimeEvent::get().subscribe(caster, this, &UseAbilityActivationStrategy::onSetUseTime);
}

UseAbilityActivationStrategy::~UseAbilityActivationStrategy()
{
	// The caster, object and method match the subscription exactly, so the handler is removed
	// before this object goes away.
	SetUseTimeEvent::get().unsubscribe(getCaster(), this, &UseAbilityActivationStrategy::onSetUseTime);
}

float UseAbilityActivationStrategy::getActivationRatio() const
{
	return m_useTimer.getElapsedRatio();
}

void UseAbilityActivationStrategy::onActivate()
{
	m_useTimer.reset();
}

float UseAbilityActivationStrategy::onAlter(float const elapsedSeconds)
{
	// Returns -1 once updateNoReset reports the timer has run out, and 0 while it still runs.
	return m_useTimer.updateNoReset(elapsedSeconds) ? -1.0f : 0.0f;
}

void UseAbilityActivationStrategy::onSetUseTime(float const seconds)
{
	m_useTimer.setExpireTime(seconds);
}
