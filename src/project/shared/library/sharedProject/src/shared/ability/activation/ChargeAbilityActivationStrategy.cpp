/*
 * Builds and runs a charge activation. install registers create as the builder for
 * ChargeAbilityActivationStrategyTemplate, and each strategy keeps that template beside the
 * ability template and caster held by the base. onActivate adds two animation modifiers, works out
 * the ground destination, stores its distance from the caster in m_totalDistance and fires
 * StartChargeEvent along a collision path. getActivationRatio reads m_totalDistance back, onAlter
 * polls IsChargingQuery, and onDeactivate removes the same two modifiers. A null strategy template
 * reads as speed 0 and stand-off 0, a null ability template as range 0.
 */
#include "shared/ability/activation/ChargeAbilityActivationStrategy.h"

#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"
#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionResolution.h"
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/math/Vector2d.h"
#include "shared/motion/MotionEvents.h"
#include "shared/object/Object.h"

namespace ChargeAbilityActivationStrategyNamespace
{
	// Both modifier ids are CRCs of fixed names, taken once at static initialization; onActivate
	// adds exactly these two and onDeactivate removes them, so the pair must stay in step.
	uint32 const cs_chargeNoInputModifier = Crc::calculate("noinput");
	uint32 const cs_chargeNoVelocityModifier = Crc::calculate("novelocity");

	Vector2d chargeGroundPoint(Vector const & point)
	{
		return Vector2d(point.x, point.z);
	}
}

using namespace ChargeAbilityActivationStrategyNamespace;

void ChargeAbilityActivationStrategy::install()
{
	AbilityActivationStrategyFactory::registerBuilder<ChargeAbilityActivationStrategyTemplate>(&ChargeAbilityActivationStrategy::create);
	// Whichever builder holds the tag by then: a caller may have replaced this one.
	ExitChain::add(&AbilityActivationStrategyFactory::unregisterBuilder<ChargeAbilityActivationStrategyTemplate>, "ChargeAbilityActivationStrategy");
}

std::shared_ptr<AbilityActivationStrategy> ChargeAbilityActivationStrategy::create(std::shared_ptr<ChargeAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster)
{
	return std::make_shared<ChargeAbilityActivationStrategy>(strategyTemplate, abilityTemplate, caster);
}

ChargeAbilityActivationStrategy::ChargeAbilityActivationStrategy(std::shared_ptr<ChargeAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) :
	AbilityActivationStrategy(abilityTemplate, caster),
	m_strategyTemplate(strategyTemplate)
{
}

float ChargeAbilityActivationStrategy::getActivationRatio() const
{
	// A charge of no length, or one read before onActivate has set the distance, counts as
	// complete, and the division by zero is avoided.
	if (m_totalDistance == 0.0f)
		return 1.0f;
	// Example: a total of 10 and a caster 4 from the target position give 1 - 4 / 10 = 0.6.
	return 1.0f - getCaster().getPosition_w().magnitudeBetween(getTargetPosition()) / m_totalDistance;
}

Vector ChargeAbilityActivationStrategy::getDefaultTargetPosition() const
{
	Object & caster = getCaster();
	Transform const & transform = getTransform();
	std::shared_ptr<Object> const targetObject = getTargetObject();
	float const range = getAbilityTemplate() ? getAbilityTemplate()->getRange() : 0.0f;
	// Without a target object, the candidate lies range units along the transform's forward (K)
	// axis from its position; only x and z are kept.
	Vector2d candidate = chargeGroundPoint(targetObject ? targetObject->getPosition_w() : transform.getPosition() + transform.getAxisK() * range);
	std::shared_ptr<Collision const> const collision = GetCollisionQuery::ask(caster);
	// candidate is passed as both the wanted end and the output, so resolvePosition's result
	// replaces it; with no zone collision it stands unchanged.
	if (collision)
		CollisionResolution::resolvePosition(*collision, chargeGroundPoint(transform.getPosition()), candidate, candidate, GetCollisionRadiusQuery::query(caster, 0.0f));
	return Vector(candidate.x, 0.0f, candidate.y);
}

void ChargeAbilityActivationStrategy::onActivate()
{
	Object & caster = getCaster();
	AddAnimationStateModifierEvent::fire(caster, cs_chargeNoInputModifier);
	AddAnimationStateModifierEvent::fire(caster, cs_chargeNoVelocityModifier);

	Vector2d const target = chargeGroundPoint(getTargetPosition());
	Vector2d const start = chargeGroundPoint(getTransform().getPosition());
	float const radius = GetCollisionRadiusQuery::query(caster, 0.0f);
	std::shared_ptr<Collision const> const collision = GetCollisionQuery::ask(caster);

	// Short of a target object by the template's distance, along the line from the start.
	Vector2d destination = target;
	// Only a target object gets the stand-off; a plain target position is charged to exactly.
	// Example: start (0, 0), target (10, 0), distance 2: direction (1, 0), destination (8, 0).
	if (getTargetObject())
	{
		Vector2d direction = target - start;
		direction.normalize();
		destination = target - direction * (m_strategyTemplate ? m_strategyTemplate->getDistanceFromTarget() : 0.0f);
	}
	if (collision)
		CollisionResolution::resolvePosition(*collision, start, destination, destination, radius);

	Vector2d const current = chargeGroundPoint(caster.getPosition_w());
	// Measured from where the caster stands now rather than from the set-up start, so the ratio is
	// relative to the caster's position at activation.
	m_totalDistance = current.magnitudeBetween(destination);

	if (!collision)
		return;
	// Back to the start first, should the caster have moved since the set-up.
	MotionPath path;
	CollisionResolution::findPath(*collision, current, start, path, radius);
	// With no path the event never fires; the modifiers stay until onDeactivate.
	if (path.empty())
		return;
	// The path runs current, start, destination; the event also gets the undisplaced target and
	// the template's speed.
	path.push_back(destination);
	StartChargeEvent::fire(caster, path, target, m_strategyTemplate ? m_strategyTemplate->getSpeed() : 0.0f);
}

float ChargeAbilityActivationStrategy::onAlter(float)
{
	// The elapsed time plays no part: 0 keeps the activation running, and -1 ends it as soon as
	// the caster stops reporting a charge.
	return IsChargingQuery::ask(getCaster()) ? 0.0f : -1.0f;
}

void ChargeAbilityActivationStrategy::onDeactivate()
{
	Object & caster = getCaster();
	// Removes the same two modifiers onActivate added, whether or not a charge event was ever
	// fired.
	RemoveAnimationStateModifierEvent::fire(caster, cs_chargeNoInputModifier);
	RemoveAnimationStateModifierEvent::fire(caster, cs_chargeNoVelocityModifier);
}
