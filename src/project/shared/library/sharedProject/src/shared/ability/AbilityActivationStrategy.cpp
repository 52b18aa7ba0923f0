/*
 * Base activation strategy: stores the caster, template, transform and target, and forwards
 * activate, alter and deactivate to virtual hooks. The base hooks do nothing and end at once.
 */
#include "shared/ability/AbilityActivationStrategy.h"

#include "shared/ability/AbilityTemplate.h"
#include "shared/object/Object.h"

AbilityActivationStrategy::AbilityActivationStrategy(std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) :
	m_abilityTemplate(abilityTemplate),
	m_caster(caster),
	m_transform(),
	m_targetObject(),
	m_targetPosition()
{
}

AbilityActivationStrategy::~AbilityActivationStrategy() = default;

float AbilityActivationStrategy::getActivationRatio() const
{
	return 0.0f;
}

bool AbilityActivationStrategy::isActivatedLocally() const
{
	return false;
}

Vector AbilityActivationStrategy::getDefaultTargetPosition() const
{
	return m_caster.getPosition_w();
}

void AbilityActivationStrategy::setup(Transform const & casterTransform, std::shared_ptr<Object> const & targetObject)
{
	// Skips copying when the caller passes this strategy's own stored transform back in.
	if (&casterTransform != &m_transform)
		m_transform = casterTransform;
	m_targetObject = targetObject;
	// The default may read the transform and the target just stored.
	m_targetPosition = m_targetObject ? m_targetObject->getPosition_w() : getDefaultTargetPosition();
}

void AbilityActivationStrategy::setTargetPosition(Vector const & targetPosition)
{
	m_targetPosition = targetPosition;
}

void AbilityActivationStrategy::activate()
{
	onActivate();
}

float AbilityActivationStrategy::alter(float const elapsedSeconds)
{
	return onAlter(elapsedSeconds);
}

void AbilityActivationStrategy::deactivate()
{
	onDeactivate();
	// Releases the target so the strategy does not keep it alive between activations.
	m_targetObject.reset();
}

void AbilityActivationStrategy::onActivate()
{
}

float AbilityActivationStrategy::onAlter(float)
{
	// With nothing to run, the base ends the activation on its first frame.
	return -1.0f;
}

void AbilityActivationStrategy::onDeactivate()
{
}
