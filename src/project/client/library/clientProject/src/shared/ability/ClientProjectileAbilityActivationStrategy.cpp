/*
 * Shows projectile activations on the client in place of the shared behaviour. install swaps the
 * factory's builder for this class's create, so projectile strategy templates build this strategy.
 * launchProjectile picks a start point, which is the caster or the next hardpoint in turn. It
 * creates the template's object and gives it a TimedProperty when the projectile is stationary or
 * a ProjectileProperty when it moves. Those properties drive the object on each alter. The
 * projectile one moves it along a straight line by its timer's elapsed ratio. Once the time is up,
 * both make the tree's particles die out and then return -1.
 */
#include "shared/ability/ClientProjectileAbilityActivationStrategy.h"

#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/KillAppearanceEvent.h"
#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/clientEffect/ParticleTargetObjectEvent.h"
#include "shared/core/Crc.h"
#include "shared/object/AlterTime.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

namespace ClientProjectileAbilityActivationStrategyNamespace
{
	// Names of the two properties. Their CRCs serve as the property ids and are computed once, on
	// first use.
	char const * const cms_timedPropertyName = "TimedProperty";
	char const * const cms_projectilePropertyName = "ProjectileProperty";
}

using namespace ClientProjectileAbilityActivationStrategyNamespace;

// ======================================================================

void ClientProjectileAbilityActivationStrategy::install()
{
	// Unregistering first clears the builder already held for this template type, so the client's
	// builder can take its place.
	AbilityActivationStrategyFactory::unregisterBuilder<ProjectileAbilityActivationStrategyTemplate>();
	AbilityActivationStrategyFactory::registerBuilder<ProjectileAbilityActivationStrategyTemplate>(&ClientProjectileAbilityActivationStrategy::create);
}

std::shared_ptr<AbilityActivationStrategy> ClientProjectileAbilityActivationStrategy::create(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster)
{
	return std::make_shared<ClientProjectileAbilityActivationStrategy>(strategyTemplate, abilityTemplate, caster);
}

// The counter starts at 0 for each new strategy, so the hardpoint rotation restarts with every
// strategy instance.
ClientProjectileAbilityActivationStrategy::ClientProjectileAbilityActivationStrategy(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) :
	ProjectileAbilityActivationStrategy(strategyTemplate, abilityTemplate, caster),
	m_hardpointCounter(0)
{
}

void ClientProjectileAbilityActivationStrategy::launchProjectile(Transform const & casterTransform, Vector const & destination, float const flightTime)
{
	Object & caster = getCaster();
	std::shared_ptr<Object> const target = getTargetObject();
	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate = getStrategyTemplate();
	// Without a template or its object template there is nothing to show, so the launch is
	// silently skipped.
	if (!strategyTemplate || !strategyTemplate->getObjectTemplate())
		return;

	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = GetClientDataInterfaceQuery::query(caster);
	if (!clientData)
		return;

	Vector startPosition = casterTransform.getPosition();

	// The template's hardpoints take turns, starting from the second.
	CrcString hardpointName;
	std::vector<CrcString> const & hardpoints = strategyTemplate->getHardpoints();
	if (!hardpoints.empty())
	{
		// The counter is advanced before use. With three hardpoints, successive launches use 1, 2,
		// 0, 1; with one hardpoint, every launch uses 0.
		m_hardpointCounter = (m_hardpointCounter + 1) % static_cast<int32>(hardpoints.size());
		hardpointName = hardpoints[static_cast<size_t>(m_hardpointCounter)];
	}

	// The start stays at the caster transform's position in three cases: there are no hardpoints,
	// the chosen entry is empty, or the caster cannot find the hardpoint.
	if (!hardpointName.isEmpty())
	{
		std::shared_ptr<Object> hardpointOwner;
		Transform hardpointTransform;
		bool dynamic = false;
		// The hardpoint's local position is turned into world space through the object that owns
		// it, which findHardpoint reports.
		if (caster.findHardpoint(hardpointName, hardpointOwner, hardpointTransform, dynamic) && hardpointOwner)
			startPosition = hardpointOwner->rotateTranslate_o2w(hardpointTransform.getPosition());
	}

	std::shared_ptr<Object> const projectile = strategyTemplate->getObjectTemplate()->createObject();
	if (!projectile)
		return;

	// A stationary projectile becomes the caster's child at the hardpoint and lives for the flight
	// time. It is not given to the client data or added to the world here.
	if (strategyTemplate->isStationary())
	{
		projectile->addProperty(std::shared_ptr<Property>(new TimedProperty(*projectile, flightTime)));
		caster.addChildObject(projectile, hardpointName);

		std::shared_ptr<AbilityTemplate const> const & abilityTemplate = getAbilityTemplate();
		// With no ability template the width counts as 0. A known target with width 0 is aimed at
		// as an object; any other case aims at the destination point.
		float const beamWidth = abilityTemplate ? abilityTemplate->getBeamWidth() : 0.0f;
		if (target && beamWidth == 0.0f)
			ParticleTargetObjectEvent::fire(caster, target);
		else
			ParticleTargetLocationEvent::fire(caster, destination);
	}
	else
	{
		// Level, at the height it starts from.
		Vector const endPosition(destination.x, startPosition.y, destination.z);
		// The property places and turns the projectile as it is built, so it is already in
		// position when it enters the world.
		projectile->addProperty(std::shared_ptr<Property>(new ProjectileProperty(*projectile, startPosition, endPosition, flightTime)));
		clientData->addObject(projectile);
		projectile->addToWorld();
	}
}

// ======================================================================

uint32 TimedProperty::getClassPropertyId()
{
	static uint32 const s_id = Crc::calculate(cms_timedPropertyName);
	return s_id;
}

TimedProperty::TimedProperty(Object & owner, float const duration) :
	Property(owner),
	m_timer(duration)
{
}

uint32 TimedProperty::getPropertyId() const
{
	return getClassPropertyId();
}

char const * TimedProperty::getPropertyName() const
{
	return cms_timedPropertyName;
}

bool TimedProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == getClassPropertyId();
}

bool TimedProperty::needsAlter() const
{
	return true;
}

float TimedProperty::alter(float const elapsedSeconds)
{
	// Until the timer runs out, each alter only advances it and returns 0.
	if (!m_timer.updateNoReset(elapsedSeconds))
		return 0.0f;

	// Never reset: once expired, every alter tells the tree's particles to die out until
	// none listens, then asks for the object's removal.
	std::shared_ptr<Object> const root = getOwner().getRootParent();
	// While any particle appearance of the root still subscribes to the kill event, the event is
	// fired again each frame and 0 is returned. Once none does, -1 is returned.
	if (root && KillAppearanceEvent::get().hasSubscription(*root))
	{
		KillAppearanceEvent::fire(*root);
		return 0.0f;
	}
	return -1.0f;
}

// ======================================================================

uint32 ProjectileProperty::getClassPropertyId()
{
	static uint32 const s_id = Crc::calculate(cms_projectilePropertyName);
	return s_id;
}

ProjectileProperty::ProjectileProperty(Object & owner, Vector const & startPosition, Vector const & endPosition, float const duration) :
	TimedProperty(owner, duration),
	m_startPosition(startPosition),
	m_endPosition(endPosition)
{
	// The projectile starts at the start position and is yawed by the heading angle of the
	// start-to-end direction, so it faces its course from its first frame.
	owner.setPosition_p(m_startPosition);
	owner.yaw_o((m_endPosition - m_startPosition).theta());
}

uint32 ProjectileProperty::getPropertyId() const
{
	return getClassPropertyId();
}

char const * ProjectileProperty::getPropertyName() const
{
	return cms_projectilePropertyName;
}

bool ProjectileProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == getClassPropertyId();
}

float ProjectileProperty::alter(float const elapsedSeconds)
{
	// The fraction before this frame's time is added.
	float const fraction = getTimer().getElapsedRatio();
	// The ratio is read before the timer advances. Example: a 1 s flight in 0.25 s frames is
	// placed at 0, 0.25, 0.5 and 0.75 of the way, then at the end on the frame after expiry.
	getOwner().setPosition_p(m_startPosition + (m_endPosition - m_startPosition) * fraction);
	return AlterTime::minimum(TimedProperty::alter(elapsedSeconds), 0.0f);
}
