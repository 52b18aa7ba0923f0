#include "shared/ability/AbilityActivationStrategy.h"

#include "shared/ability/AbilityTemplate.h"
#include "shared/object/Object.h"

AbilityActivationStrategyTemplate::~AbilityActivationStrategyTemplate() = default;

AbilityActivationStrategy::AbilityActivationStrategy(std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) :
	m_abilityTemplate(abilityTemplate),
	m_caster(caster),
	m_source(),
	m_target(),
	m_targetPosition()
{
}

AbilityActivationStrategy::~AbilityActivationStrategy() = default;

float AbilityActivationStrategy::getProgress() const
{
	return 0.0f;
}

bool AbilityActivationStrategy::isActivatedByClient() const
{
	return false;
}

void AbilityActivationStrategy::activate()
{
}

int AbilityActivationStrategy::update(float)
{
	return -1;
}

void AbilityActivationStrategy::cancel()
{
}

Vector AbilityActivationStrategy::getDefaultTargetPosition() const
{
	return m_caster.getPosition_w();
}

void AbilityActivationStrategy::setup(Transform const & source, std::shared_ptr<Object> const & target)
{
	m_source = source;
	m_target = target;
	m_targetPosition = target ? target->getPosition_w() : getDefaultTargetPosition();
}

void AbilityActivationStrategy::setTargetPosition(Vector const & targetPosition)
{
	m_targetPosition = targetPosition;
}
