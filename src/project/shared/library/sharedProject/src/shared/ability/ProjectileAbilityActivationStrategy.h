#ifndef INCLUDED_ProjectileAbilityActivationStrategy_H
#define INCLUDED_ProjectileAbilityActivationStrategy_H

#include "shared/ability/AbilityActivationStrategy.h"
#include "shared/time/Timer.h"

#include <memory>

class ProjectileAbilityActivationStrategyTemplate;
class Vector2d;

// The timing of a projectile: after the template's wait time it works out where the
// projectile goes and how long it flies, starts the travel timer and calls launch; it has
// finished once the travel timer has run out. Its own launch shows nothing. The point it
// aims at is cut back where the caster's zone collision blocks the way, except for a
// target object hit by a beam without width.
class ProjectileAbilityActivationStrategy : public AbilityActivationStrategy
{
public:
	// The caster's zone collision, clipping a segment of the ground plane: true when nothing
	// cuts it; otherwise false with the result cut back to the nearest crossing.
	typedef bool (*ClipSegmentFunction)(Object & caster, Vector2d const & from, Vector2d const & to, Vector2d & result);

	// Binds the builder of "PROJ" and puts its unbinding on the ExitChain.
	static void install();
	// Without one (until the zone collision exists) nothing is clipped; the ExitChain entry
	// takes it out.
	static void installClipSegment(ClipSegmentFunction clipSegment);
	static std::shared_ptr<AbilityActivationStrategy> create(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	ProjectileAbilityActivationStrategy(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	float getProgress() const override;
	void activate() override;
	int update(float elapsedSeconds) override;
	virtual void launch(Vector const & sourcePosition, Vector const & targetPosition, float travelTime);

	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & getStrategyTemplate() const { return m_strategyTemplate; }

private:
	void startLaunch();

	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> m_strategyTemplate;
	Timer m_waitTimer;
	Timer m_travelTimer;
	bool m_launched = false;
};

#endif
