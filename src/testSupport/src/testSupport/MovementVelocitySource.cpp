/*
 * Builds a VelocitySource on the object for the query that ObjectLinearVelocityObjectPrerequisite
 * gives as its movement velocity query.
 */
#include "testSupport/MovementVelocitySource.h"

#include "shared/event/Event.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"

MovementVelocitySource::MovementVelocitySource(Object & object) :
	VelocitySource(object, ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery())
{
}
