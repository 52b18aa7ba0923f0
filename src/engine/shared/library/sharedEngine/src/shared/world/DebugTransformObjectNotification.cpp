/*
 * Checks, when an object enters the world and on each change of its position or rotation, whether
 * its transform is valid, and warns with the previous and current position when it is not. install
 * reads once from configuration whether the check is wanted, defaulting to true.
 */
#include "shared/world/DebugTransformObjectNotification.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/object/Object.h"

namespace DebugTransformObjectNotificationNamespace
{
	bool ms_debugTransformNotificationWanted = true;
}

using namespace DebugTransformObjectNotificationNamespace;

void DebugTransformObjectNotification::install()
{
	ms_debugTransformNotificationWanted = ConfigFile::getKeyBool("SharedEngine/Object", "addDebugTransformObjectNotification", true);
}

bool DebugTransformObjectNotification::isWanted()
{
	return ms_debugTransformNotificationWanted;
}

DebugTransformObjectNotification & DebugTransformObjectNotification::getInstance()
{
	// Built on first use and shared by every caller.
	static DebugTransformObjectNotification instance;
	return instance;
}

void DebugTransformObjectNotification::addedToWorld(std::shared_ptr<Object> const & object)
{
	// The current transform is passed as the previous one, so a warning from here shows the same
	// position twice.
	check(*object, object->getTransform_o2p());
}

void DebugTransformObjectNotification::positionAndRotationChanged(std::shared_ptr<Object> const & object, Transform const & previousTransform_o2p)
{
	check(*object, previousTransform_o2p);
}

void DebugTransformObjectNotification::positionChanged(std::shared_ptr<Object> const & object, Transform const & previousTransform_o2p)
{
	check(*object, previousTransform_o2p);
}

void DebugTransformObjectNotification::rotationChanged(std::shared_ptr<Object> const & object, Transform const & previousTransform_o2p)
{
	check(*object, previousTransform_o2p);
}

void DebugTransformObjectNotification::check(Object const & object, Transform const & previousTransform_o2p)
{
	Transform const & transform_o2p = object.getTransform_o2p();
	// A valid transform ends the check silently; only an invalid one reads the two positions and
	// warns.
	if (transform_o2p.isValid())
		return;
	Vector const & previous = previousTransform_o2p.getPosition();
	Vector const & current = transform_o2p.getPosition();
	WARNING(true, ("object '%s' has a bad transform. oldTransform_p position = [%f %f %f]. transform_o2p position = [%f %f %f]",
		object.getDebugInformation().c_str(), previous.x, previous.y, previous.z, current.x, current.y, current.z));
}
