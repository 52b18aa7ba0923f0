/*
 * Gives every observer operation of ObjectNotification an empty body, so a derived notification
 * overrides only the events it needs; by default a notification does not pass to child objects and
 * does hear transform changes.
 */
#include "shared/object/ObjectNotification.h"

ObjectNotification::~ObjectNotification() = default;

void ObjectNotification::addedToWorld(std::shared_ptr<Object> const &)
{
}

void ObjectNotification::removedFromWorld(std::shared_ptr<Object> const &)
{
}

void ObjectNotification::positionAndRotationChanged(std::shared_ptr<Object> const &, Transform const &)
{
}

void ObjectNotification::positionChanged(std::shared_ptr<Object> const &, Transform const &)
{
}

void ObjectNotification::rotationChanged(std::shared_ptr<Object> const &, Transform const &)
{
}

void ObjectNotification::extentChanged(std::shared_ptr<Object> const &)
{
}

bool ObjectNotification::propagatesToChildObjects(Object const &, Object const &)
{
	return false;
}

bool ObjectNotification::hearsTransformChanges() const
{
	return true;
}
