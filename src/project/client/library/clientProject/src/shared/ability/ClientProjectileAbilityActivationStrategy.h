#ifndef INCLUDED_ClientProjectileAbilityActivationStrategy_H
#define INCLUDED_ClientProjectileAbilityActivationStrategy_H

#include "shared/ability/activation/ProjectileAbilityActivationStrategy.h"
#include "shared/core/Types.h"
#include "shared/math/Vector.h"
#include "shared/property/Property.h"
#include "shared/time/Timer.h"

// The client's projectile activation: the shared timing, and a launch that shows the
// projectile. A moving projectile flies level from the caster (or the next of the template's
// hardpoints, in turn) to the destination in the flight time; a stationary one stays on the
// caster for that time and points its particles at the target object (a beam without width)
// or at the destination.
class ClientProjectileAbilityActivationStrategy : public ProjectileAbilityActivationStrategy
{
public:
	// Replaces the shared builder of "PROJ" with the client's. The shared install must have
	// run, and its ExitChain entry unregisters whichever builder holds the tag.
	static void install();
	static std::shared_ptr<AbilityActivationStrategy> create(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	ClientProjectileAbilityActivationStrategy(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

	void launchProjectile(Transform const & casterTransform, Vector const & destination, float flightTime) override;

private:
	int32 m_hardpointCounter;
};

namespace ClientProjectileAbilityActivationStrategyNamespace
{
	// Gives a projectile its life span. Once the time is up it tells the particle appearances
	// of its object tree to die out, frame after frame, and asks for its object's removal (or
	// detachment) once none of them listens any more.
	class TimedProperty : public Property
	{
	public:
		static uint32 getClassPropertyId();

		TimedProperty(Object & owner, float duration);

		uint32 getPropertyId() const override;
		char const * getPropertyName() const override;
		bool isPropertyId(uint32 propertyId) const override;
		bool needsAlter() const override;
		float alter(float elapsedSeconds) override;

		Timer const & getTimer() const { return m_timer; }

	private:
		Timer m_timer;
	};

	// Flies a projectile from the start to the end position over its life span, facing its
	// course. The position trails the timer by one frame: the alter after the time is up
	// places it at the end.
	class ProjectileProperty : public TimedProperty
	{
	public:
		static uint32 getClassPropertyId();

		ProjectileProperty(Object & owner, Vector const & startPosition, Vector const & endPosition, float duration);

		uint32 getPropertyId() const override;
		char const * getPropertyName() const override;
		bool isPropertyId(uint32 propertyId) const override;
		float alter(float elapsedSeconds) override;

		Vector const & getStartPosition() const { return m_startPosition; }
		Vector const & getEndPosition() const { return m_endPosition; }

	private:
		Vector m_startPosition;
		Vector m_endPosition;
	};
}

#endif
