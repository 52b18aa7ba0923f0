/*
 * Supplies the game's answers to targeting queries through one static instance installed into
 * TargetingServices. Each template query casts the generic template to one concrete kind and
 * returns false when it is not of that kind. Each camera query casts the object to a Camera and
 * returns a zero vector or a zero radius when the object is not a camera or the camera is not in
 * the world.
 */
#include "shared/window/targeting/WorldTargetingServices.h"

#include "shared/property/TargetPropertyTemplate.h"

#include "shared/ability/Ability.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/graphics/Camera.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"

namespace WorldTargetingServicesNamespace
{
	WorldTargetingServices ms_services;

	Camera const * cameraInWorld(Object const & object)
	{
		Camera const * const camera = dynamic_cast<Camera const *>(&object);
		// A camera that is not in the world is treated the same as no camera.
		return camera && camera->isInWorld() ? camera : nullptr;
	}
}

using namespace WorldTargetingServicesNamespace;

void WorldTargetingServices::install()
{
	TargetingServices::install(&ms_services);
	// Removal is registered on the exit chain, so the global pointer is cleared at shutdown.
	ExitChain::add(&remove, "WorldTargetingServices");
}

void WorldTargetingServices::remove()
{
	// Clears the slot only while this instance is still the one installed, so an implementation
	// installed later stays in place.
	if (TargetingServices::get() == &ms_services)
		TargetingServices::install(nullptr);
}

bool WorldTargetingServices::getTargetBox(PropertyTemplate const & targetArea, Vector & minimum, Vector & maximum)
{
	TargetPropertyTemplate const * const target = dynamic_cast<TargetPropertyTemplate const *>(&targetArea);
	if (!target)
		return false;
	minimum = target->getBox().getMin();
	maximum = target->getBox().getMax();
	return true;
}

bool WorldTargetingServices::isUsableAbilityIdle(PropertyTemplate const & usable, Object & player)
{
	UsablePropertyTemplate const * const usableTemplate = dynamic_cast<UsablePropertyTemplate const *>(&usable);
	if (!usableTemplate)
		return false;
	// A player without the ability gives a null pointer and therefore false; an ability that is
	// still activating is not idle.
	std::shared_ptr<Ability> const ability = GetAbilityQuery::ask(player, usableTemplate->getUseAbility(), nullptr);
	return ability && !ability->isActivating();
}

Vector WorldTargetingServices::reverseProject(Object const & camera, int32 const screenX, int32 const screenY)
{
	Camera const * const inWorld = cameraInWorld(camera);
	if (!inWorld)
		return Vector();
	// The camera-local ray is rotated into world space without any translation, so the result is a
	// direction rather than a point.
	return inWorld->getTransform_o2w().rotate_l2p(inWorld->reverseProject(screenX, screenY));
}

float WorldTargetingServices::computeRadius(Object const & camera, Vector const & position_c, float const screenUnits)
{
	Camera const * const inWorld = cameraInWorld(camera);
	return inWorld ? inWorld->computeRadius_o(position_c.z, screenUnits) : 0.0f;
}
