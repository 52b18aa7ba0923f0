/*
 * Drives a projectile activation in two timed phases that share m_flightTimer and m_launched.
 * onActivate either starts the wait timer or launches at once; onAlter launches when the wait runs
 * out and ends the activation when the flight runs out; launch works out the destination and
 * flight time before handing them to launchProjectile. install registers create as the builder for
 * ProjectileAbilityActivationStrategyTemplate. A null strategy template means no wait and speed 0,
 * a null ability template range 0 and beam width 0.
 */
#include "shared/ability/activation/ProjectileAbilityActivationStrategy.h"

#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/core/CallChain.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"

void ProjectileAbilityActivationStrategy::install()
{
	AbilityActivationStrategyFactory::registerBuilder<ProjectileAbilityActivationStrategyTemplate>(&ProjectileAbilityActivationStrategy::create);
	// Whichever builder holds the tag by then: a caller may have replaced this one.
	ExitChain::add(&AbilityActivationStrategyFactory::unregisterBuilder<ProjectileAbilityActivationStrategyTemplate>, "ProjectileAbilityActivationStrategy");
}

std::shared_ptr<AbilityActivationStrategy> ProjectileAbilityActivationStrategy::create(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster)
{
	return std::make_shared<ProjectileAbilityActivationStrategy>(strategyTemplate, abilityTemplate, caster);
}

ProjectileAbilityActivationStrategy::ProjectileAbilityActivationStrategy(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) :
	AbilityActivationStrategy(abilityTemplate, caster),
	m_strategyTemplate(strategyTemplate),
	m_flightTimer()
{
}

float ProjectileAbilityActivationStrategy::getActivationRatio() const
{
	return m_flightTimer.getElapsedRatio();
}

void ProjectileAbilityActivationStrategy::launchProjectile(Transform const &, Vector const &, float)
{
}

void ProjectileAbilityActivationStrategy::onActivate()
{
	// Resetting the flag lets the same strategy be activated again; left set, the first expiry of
	// the wait would end the activation instead of launching.
	m_launched = false;
	float const waitTime = m_strategyTemplate ? m_strategyTemplate->getWaitTime() : 0.0f;
	// A wait of 0 or less launches within onActivate, so the first timer is already the flight's.
	if (waitTime > 0.0f)
		m_flightTimer = Timer(waitTime);
	else
		launch();
}

float ProjectileAbilityActivationStrategy::onAlter(float const elapsedSeconds)
{
	// The first expiry after a wait launches, which replaces the timer with the flight's and
	// returns 0; a later expiry, with m_launched set, returns -1 to end the activation.
	if (m_flightTimer.updateNoReset(elapsedSeconds))
	{
		if (m_launched)
			return -1.0f;
		launch();
	}
	return 0.0f;
}

void ProjectileAbilityActivationStrategy::launch()
{
	Transform const & transform = getTransform();
	Vector const & source = transform.getPosition();
	std::shared_ptr<Object> const targetObject = getTargetObject();
	std::shared_ptr<AbilityTemplate const> const & abilityTemplate = getAbilityTemplate();
	float const beamWidth = abilityTemplate ? abilityTemplate->getBeamWidth() : 0.0f;

	Vector destination;
	if (targetObject && beamWidth <= 0.0f)
		// A beam without width reaches its target object whatever stands between.
		destination = targetObject->getPosition_w();
	else
	{
		// Without a target object the end is range units along the transform's forward (K) axis
		// from its position.
		float const range = abilityTemplate ? abilityTemplate->getRange() : 0.0f;
		destination = targetObject ? targetObject->getPosition_w() : source + transform.getAxisK() * range;
		std::shared_ptr<Collision const> const collision = GetCollisionQuery::ask(getCaster());
		Vector2d cut;
		// clipSegment works in the ground plane; a false answer moves the destination to cut in x
		// and z, keeping its y.
		if (collision && !collision->clipSegment(Vector2d(source.x, source.z), Vector2d(destination.x, destination.z), cut))
		{
			destination.x = cut.x;
			destination.z = cut.y;
		}
	}

	float const speed = m_strategyTemplate ? m_strategyTemplate->getSpeed() : 0.0f;
	// Straight-line distance over speed: from (0, 0, 0) to (30, 0, 40) at speed 10 the flight
	// takes 50 / 10 = 5 seconds; a speed of 0 or less gives 0.
	float const flightTime = speed > 0.0f ? source.magnitudeBetween(destination) / speed : 0.0f;
	m_flightTimer = Timer(flightTime);
	launchProjectile(transform, destination, flightTime);
	// Set after the timer is replaced, so the flight timer's expiry is the one that ends the
	// activation.
	m_launched = true;
}
