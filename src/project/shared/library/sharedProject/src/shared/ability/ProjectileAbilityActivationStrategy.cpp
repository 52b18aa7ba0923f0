/*
 * Times a projectile ability in two phases, an optional wait and then the flight. install binds
 * create as the builder for the strategy template type and queues remove, which unbinds it and
 * drops the clip function. The clip function is one namespace-wide pointer used by every instance.
 * activate either starts the wait timer or launches at once. update advances whichever timer is
 * running and returns -1 once the flight ends, 0 otherwise. startLaunch picks the aim point, clips
 * it, derives the flight time and hands all three to launch, a virtual hook that does nothing
 * here.
 */
#include "shared/ability/ProjectileAbilityActivationStrategy.h"

#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"

namespace ProjectileAbilityActivationStrategyNamespace
{
	ProjectileAbilityActivationStrategy::ClipSegmentFunction ms_clipSegment = nullptr;

	void remove()
	{
		// Whichever builder holds the tag by now (the client replaces the shared one).
		AbilityActivationStrategyFactory::unbind<ProjectileAbilityActivationStrategyTemplate>();
		ms_clipSegment = nullptr;
	}
}

void ProjectileAbilityActivationStrategy::install()
{
	AbilityActivationStrategyFactory::bind<ProjectileAbilityActivationStrategyTemplate>(&ProjectileAbilityActivationStrategy::create);
	ExitChain::add(&ProjectileAbilityActivationStrategyNamespace::remove, "ProjectileAbilityActivationStrategy");
}

void ProjectileAbilityActivationStrategy::installClipSegment(ClipSegmentFunction const clipSegment)
{
	ProjectileAbilityActivationStrategyNamespace::ms_clipSegment = clipSegment;
}

std::shared_ptr<AbilityActivationStrategy> ProjectileAbilityActivationStrategy::create(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster)
{
	return std::make_shared<ProjectileAbilityActivationStrategy>(strategyTemplate, abilityTemplate, caster);
}

ProjectileAbilityActivationStrategy::ProjectileAbilityActivationStrategy(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) :
	AbilityActivationStrategy(abilityTemplate, caster),
	m_strategyTemplate(strategyTemplate),
	m_waitTimer(),
	m_travelTimer()
{
}

float ProjectileAbilityActivationStrategy::getProgress() const
{
	// Progress is 0 before launch; during the flight it is the travel timer's elapsed share.
	return m_launched ? m_travelTimer.getElapsedRatio() : 0.0f;
}

void ProjectileAbilityActivationStrategy::activate()
{
	// A missing strategy template counts as no wait; in startLaunch it counts as zero speed.
	float const waitTime = m_strategyTemplate ? m_strategyTemplate->getWaitTime() : 0.0f;
	if (waitTime > 0.0f)
		m_waitTimer = Timer(waitTime);
	else
		startLaunch();
}

int ProjectileAbilityActivationStrategy::update(float const elapsedSeconds)
{
	if (!m_launched)
	{
		// When the wait expires, the launch happens inside this same update, but the flight is
		// only checked for completion from the next call on.
		if (m_waitTimer.updateNoReset(elapsedSeconds))
			startLaunch();
		return 0;
	}
	return m_travelTimer.updateNoReset(elapsedSeconds) ? -1 : 0;
}

void ProjectileAbilityActivationStrategy::launch(Vector const &, Vector const &, float)
{
}

void ProjectileAbilityActivationStrategy::startLaunch()
{
	// Set first, so that getProgress and update switch to the travel timer from here on.
	m_launched = true;
	Vector const source = getSource().getPosition();
	Vector target;
	if (getTarget())
		target = getTarget()->getPosition_w();
	else
	{
		float const range = getAbilityTemplate() ? getAbilityTemplate()->getRange() : 0.0f;
		// Without a target object, the projectile flies the ability's range along the caster's
		// axis K. With a range of 0 it aims at the caster's own position.
		target = source + getSource().getAxisK() * range;
	}
	// A beam without width reaches its target object whatever stands between.
	float const beamWidth = getAbilityTemplate() ? getAbilityTemplate()->getBeamWidth() : 0.0f;
	// Clipping works on the x/z ground plane only; the target's y keeps its value.
	if ((!getTarget() || beamWidth > 0.0f) && ProjectileAbilityActivationStrategyNamespace::ms_clipSegment)
	{
		Vector2d cut;
		// False means the way is blocked, so the target's x and z move back to the crossing that
		// was returned.
		if (!ProjectileAbilityActivationStrategyNamespace::ms_clipSegment(getCaster(), Vector2d(source.x, source.z), Vector2d(target.x, target.z), cut))
		{
			target.x = cut.x;
			target.z = cut.y;
		}
	}
	float const speed = m_strategyTemplate ? m_strategyTemplate->getSpeed() : 0.0f;
	// Flight time is distance over speed: 30 units at speed 12 gives 2.5 s. A speed of zero or
	// less gives a flight time of 0.
	float const travelTime = speed > 0.0f ? source.magnitudeBetween(target) / speed : 0.0f;
	m_travelTimer = Timer(travelTime);
	launch(source, target, travelTime);
}
